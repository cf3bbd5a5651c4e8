#pragma once

#include "core/screen/CalcPicture.h"
#include "core/tags/TextProblems.h"
#include "gui/shared/LazyPane.h"
#include "gui/shared/LinesAroundCaret.h"
#include "gui/shared/Workspace.h"

#include <QObject>

#include <vector>

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;
class QMainWindow;

namespace drova {

// The Problems pane: the text's problems (the core's rules, and characters
// without a calculator code), found again after each change on a posted
// call so typing never waits, listed in a pane, counted in the status bar
// and underlined in place. Double-click or Enter goes to a problem.
class ProblemsCommands : public QObject {
    Q_OBJECT
public:
    ProblemsCommands(Workspace& ws, QMainWindow& window);

    // View, Problems: shows or hides the pane; kept with the settings.
    void toggle();
    void setShown(bool shown);
    bool paneShown() const { return pane_.shown(); }
    void setToggleAction(QAction* action) { pane_.setToggleAction(action); }
    void readSettings();

    const std::vector<TextProblem>& problems() const { return problems_; }

private:
    // The pane, made when first shown: a window that never shows it need not
    // build a list view before it first appears.
    QDockWidget* buildPane();
    void fillList();
    void scheduleCheck();
    void check();
    void show();
    void showCount();
    void goTo(int index);
    // The editor's position of a calculator column of a line.
    int positionOf(int line, int column) const;

    Workspace& ws_;
    QMainWindow& window_;
    QListWidget* list_ = nullptr;
    QLabel* count_;
    LazyPane pane_{[this] { return buildPane(); }};
    PicturesBeside pictures_;
    std::vector<TextProblem> problems_;
    std::size_t total_ = 0; // the problems listed and those past the list's end
    LineWindow around_;     // the lines checked, in a text too large to check whole
    bool scheduled_ = false;
};

} // namespace drova
