#pragma once

#include <QStringList>
#include <QWidget>

class QTextBrowser;

class QFileInfo;

namespace drova {

// The help viewer: shows the user's guide at its contents, or says which paths
// were looked at when the guide is missing.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kHelpFile = "reviriru.html";
    // The guide is far smaller; a larger file is not ours and would freeze
    // the window while it is laid out.
    static constexpr qint64 kMaxHelpSize = 1024 * 1024;

    explicit HelpWindow(QWidget* owner);

    // The places the guide may be: beside the program, then in the installed
    // data folder of a program installed under bin/; the guide in the
    // window's language (reviriru_fr.html) first, the English one after.
    static QStringList candidatePaths(const QString& programDir, const QString& language = "en");

    void showContents(const QStringList& candidates);
    QTextBrowser* browser() const { return browser_; }
    // The file shown, empty when none was found.
    QString shownFile() const { return shownFile_; }

private:
    void showMissing(const QStringList& candidates);
    void showTooLarge(const QFileInfo& file);
    void findText();
    // F3: the last search again, round the end of the guide.
    void findAgain();

    QTextBrowser* browser_ = nullptr;
    QString shownFile_;
    QString lastFind_;
};

} // namespace drova
