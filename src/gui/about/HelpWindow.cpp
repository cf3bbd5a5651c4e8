/*
 * Shows the user's guide in a window of its own, with keys for closing and searching.
 * candidatePaths() lists where the guide may be, and showContents() takes the first file that
 * exists or puts a page in the browser that says what is wrong. The two search methods share
 * lastFind_: findText() asks for it, and findAgain() looks for it and goes round the end.
 */
#include "gui/about/HelpWindow.h"
#include "gui/shared/ObjectNames.h"
#include "gui/shared/WholeTitle.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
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
    setObjectName(names::helpWindow);
    setWindowTitle(tr("Drova Editor Help"));
    setWindowIcon(appIcon());
    browser_->setObjectName(names::helpBrowser);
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
    // F3 is put in first and the platform's own keys for "find next" are added to it. Those often
    // include F3 as well, hence the check for one already listed.
    QList<QKeySequence> findNext{QKeySequence(Qt::Key_F3)};
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::FindNext))
        if (!findNext.contains(keys))
            findNext << keys;
    for (const QKeySequence& keys : findNext) // two of one key would answer neither
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &HelpWindow::findAgain);
}

void HelpWindow::findText() {
    QInputDialog ask(this);
    ask.setWindowTitle(tr("Find in Help"));
    ask.setLabelText(tr("Find:"));
    ask.setTextValue(lastFind_);
    keepTitleWhole(ask);
    const bool ok = ask.exec() == QDialog::Accepted;
    // The help stays in front with the keyboard, whatever the window manager
    // (or none) does when the question closes.
    raise();
    activateWindow();
    const QString what = ask.textValue();
    // A cancelled or empty question leaves the earlier search in place for F3.
    if (!ok || what.isEmpty())
        return;
    lastFind_ = what;
    findAgain();
}

void HelpWindow::findAgain() {
    // With nothing searched for yet, F3 asks first. findText() calls back only with a text that is
    // not empty, so the two cannot go on calling each other.
    if (lastFind_.isEmpty())
        return findText();
    // From the caret on, then once more from the top; a miss is said.
    if (browser_->find(lastFind_))
        return;
    // Kept so that a search that fails from the top as well puts the reader back where they were.
    const QTextCursor before = browser_->textCursor();
    browser_->moveCursor(QTextCursor::Start);
    if (browser_->find(lastFind_))
        return;
    browser_->setTextCursor(before);
    QMessageBox::information(this, tr("Find in Help"),
                             tr("\"%1\" is not in the guide.").arg(lastFind_));
}

// For the program folder /opt/drova/bin and "fr" the order is /opt/drova/bin/reviriru_fr.html,
// /opt/drova/share/drova/reviriru_fr.html, then the same two folders with reviriru.html. For "en"
// or an empty language only the last two are listed.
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
    // Cleared first, so that a guide no longer found does not leave the path of an earlier opening
    // behind.
    shownFile_.clear();
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) {
            shownFile_ = path;
            break;
        }
    }
    // The choice is made by existence alone: a first match that is too large is reported, and
    // later candidates are not tried in its place. shownFile() still names that file.
    if (shownFile_.isEmpty())
        showMissing(candidates);
    else if (const QFileInfo info(shownFile_); info.size() > kMaxHelpSize)
        showTooLarge(info);
    else
        browser_->setSource(QUrl::fromLocalFile(shownFile_));
    // The guide opens with its contents.
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
    // Size and place are set only when the window was hidden, so one already open stays where the
    // reader put it. The size is held to nine tenths of the free screen: on 1000 by 600 the limit
    // is 900 by 540, and a window of 640 by 560 becomes 640 by 540.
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
    // Paths go into HTML, where an unescaped "&" or "<" in a folder name would be read as markup.
    for (const QString& path : candidates)
        html += "<li><code>" + path.toHtmlEscaped() + "</code></li>";
    html += "</ul>" + tr("<p>Reinstalling the program puts it back.</p>");
    browser_->setHtml(html);
}

} // namespace drova
