#pragma once

#include <QTextBrowser>

namespace drova {

// The help window's browser: a page's pictures and linked files are loaded
// only when they are regular files under a bound, so that an <img> of a huge
// file or of a device (/dev/zero) cannot freeze the window or fill memory.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // The guide's own pictures are a few kilobytes.
    static constexpr qint64 kMaxResourceSize = 4 * 1024 * 1024;

    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace drova
