#include "gui/about/HelpWindow.h"
#include "gui/mainwindow/ObjectNames.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QShortcut>

#include "gui/about/AppIcon.h"
#include "gui/about/HelpBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace drova {

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this)) {
    setObjectName(names::HelpWindow);
    setWindowTitle(tr("Drova Editor Help"));
    setWindowIcon(appIcon());
    browser_->setObjectName(names::HelpBrowser);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
    // The keys of every viewer: Esc and Ctrl+W close, Ctrl+F finds.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence("Ctrl+F"), this), &QShortcut::activated, this,
            &HelpWindow::findText);
}

void HelpWindow::findText() {
    bool ok = false;
    const QString what = QInputDialog::getText(this, tr("Find in Help"), tr("Find:"),
                                               QLineEdit::Normal, lastFind_, &ok);
    // The help stays in front with the keyboard, whatever the window manager
    // (or none) does when the question closes.
    raise();
    activateWindow();
    if (!ok || what.isEmpty())
        return;
    lastFind_ = what;
    // From the caret on, then once more from the top.
    if (!browser_->find(what)) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->find(what);
    }
}

QStringList HelpWindow::candidatePaths(const QString& programDir, const QString& language) {
    const QDir dir(programDir);
    QStringList files{kHelpFile};
    if (language != "en" && !language.isEmpty())
        files.prepend(QString(kHelpFile).replace(".html", "_" + language + ".html"));
    QStringList paths;
    for (const QString& file : files)
        paths << QDir::cleanPath(dir.filePath(file))
              << QDir::cleanPath(dir.filePath("../share/drova/" + file));
    return paths;
}

void HelpWindow::showContents(const QStringList& candidates) {
    shownFile_.clear();
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) {
            shownFile_ = path;
            break;
        }
    }
    if (shownFile_.isEmpty())
        showMissing(candidates);
    else if (const QFileInfo info(shownFile_); info.size() > kMaxHelpSize)
        showTooLarge(info);
    else
        browser_->setSource(QUrl::fromLocalFile(shownFile_));
    // The guide opens with its contents.
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
    if (!isVisible() && parentWidget()) { // over the main window, and on its screen
        if (const QScreen* screen = parentWidget()->screen())
            resize(size().boundedTo(screen->availableGeometry().size() * 9 / 10));
        move(parentWidget()->geometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::showTooLarge(const QFileInfo& file) {
    browser_->setHtml(tr("<h2>The help file is too large to show</h2><p><code>%1</code> "
                         "holds %2 bytes; the guide is at most %3. Reinstalling the "
                         "program puts the guide back.</p>")
                          .arg(file.filePath().toHtmlEscaped())
                          .arg(file.size())
                          .arg(kMaxHelpSize));
}

void HelpWindow::showMissing(const QStringList& candidates) {
    QString html = tr("<h2>The help file could not be found</h2><p>Looked for:</p>") + "<ul>";
    for (const QString& path : candidates)
        html += "<li><code>" + path.toHtmlEscaped() + "</code></li>";
    html += "</ul>" + tr("<p>Reinstalling the program puts it back.</p>");
    browser_->setHtml(html);
}

} // namespace drova
