#pragma once

#include "core/calculator/CalcModel.h"
#include "core/varfile/TextVariableReader.h"
#include "gui/shared/LazyPane.h"
#include "gui/shared/Workspace.h"
#include "link/Cables.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QPushButton;
class QTreeWidget;

namespace drova {

// The Calculator pane (View, Calculator; Files, Receive from Calculator):
// what the calculator holds, listed once asked (Refresh), folder by folder
// with each variable's type and size; a text opened in the editor as Import
// opens a file; any variable saved as a file a user can use; the screen saved
// as a picture; and beside it all, the size of the text about to be sent and
// of the calculator's variable of that name. Every exchange runs off the
// window's thread, one at a time; a failure is said in the pane.
class CalculatorPane : public QObject {
    Q_OBJECT
public:
    CalculatorPane(Workspace& ws, QMainWindow& window);

    // What the window does with a text received to edit (asks to save the
    // text in hand first); and how it has the user choose a cable.
    void onOpenText(std::function<void(const TextVariable&)> open) { openText_ = std::move(open); }
    void onChooseCable(std::function<bool()> choose) { chooseCable_ = std::move(choose); }

    void toggle() { pane_.toggle(); }
    void setShown(bool shown) { pane_.setShown(shown); }
    bool paneShown() const { return pane_.shown(); }
    void setToggleAction(QAction* action) { pane_.setToggleAction(action); }

    // Shows the pane and asks the calculator what it holds.
    void receive();
    void refresh();
    void openSelected();
    void saveSelected();
    void saveScreenshot();

private:
    QDockWidget* buildPane();
    std::optional<CableChoice> cable();
    CalcModel model() const;
    // Runs one exchange off the window's thread, the pane's buttons off
    // meanwhile; false when another one runs.
    bool exchange(const QString& doing, const std::function<void()>& work);
    void fill();
    void updateButtons();
    void showOutgoing();
    void say(const LinkResult& result);
    std::optional<CalcVariable> selected() const;
    // The variable received, or nothing once the failure is said.
    std::optional<std::string> receiveData(const CableChoice& cable, const CalcVariable& v);

    Workspace& ws_;
    QMainWindow& window_;
    QTreeWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* outgoing_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* screenshot_ = nullptr;
    LazyPane pane_{[this] { return buildPane(); }};
    std::function<void(const TextVariable&)> openText_;
    std::function<bool()> chooseCable_;
    std::vector<CalcVariable> listed_;
    CalcModel listedModel_ = CalcModel::TI92;
    bool asked_ = false; // the calculator was listed since the pane was made
    bool busy_ = false;
    bool outgoingScheduled_ = false;
};

} // namespace drova
