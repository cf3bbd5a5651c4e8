#include "gui/about/HelpBrowser.h"

#include <QFileInfo>
#include <QUrl>

namespace drova {

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Relative names are taken against the page shown, as QTextBrowser does.
    const QUrl url = source().resolved(name);
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : url.path());
        // Empty, not nothing: for nothing the document reads the file itself.
        if (!file.isFile() || file.size() > kMaxResourceSize)
            return QByteArray(); // shown as missing
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace drova
