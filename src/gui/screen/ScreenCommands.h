#pragma once

#include "gui/shared/LinesAroundCaret.h"

#include "core/calculator/CalcModel.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenLayout.h"
#include "gui/shared/Workspace.h"

#include <QObject>
#include <filesystem>

#include <string>
#include <vector>

class QAction;
class QMainWindow;

namespace drova {

class ScreenDock;

// View, Calculator Screen: the pane that shows the text as the calculator's
// reader lays it out, following the caret and every edit. Owns the pane.
class ScreenCommands : public QObject {
    Q_OBJECT
public:
    ScreenCommands(Workspace& ws, QMainWindow& window);
    ~ScreenCommands() override;

    // The menu's check item, kept in step with the pane.
    void setToggleAction(QAction* action) { toggle_ = action; }
    void toggle();
    void setShown(bool shown);
    // A text exported for a model is previewed on that model's screen.
    void setModel(CalcModel model);
    void readSettings();
    // The document has a new name: pictures are looked for beside it.
    void documentNamed() { scheduleRefresh(); }

    ScreenDock* dock() const { return dock_; }
    int page() const { return page_; }
    int pageCount() const { return layout_.pageCount(); }

private:
    void build();
    void growForPane();
    void giveBackRoom();
    void showRestored();
    void makeRoomForEditor();
    int fortyColumns() const;
    // Shown as far as the pane goes, even before the window itself shows.
    bool paneShown() const;
    void documentChanged(int position, int removed, int added);
    void scheduleRefresh();
    void refresh();
    void rebuildLines();
    void followCaret();
    void showPage(int page);
    void findPartStarts();
    void lookForPictures();
    PicturePlace picturePlace() const;

    Workspace& ws_;
    QMainWindow& window_;
    ScreenDock* dock_ = nullptr;
    QAction* toggle_ = nullptr;
    ScreenLayout layout_;
    PicturesBeside pictures_;
    std::vector<std::string> lines_; // the document's lines as the calculator gets them
    LineWindow around_;              // which they are, in a text too large to take whole
    bool linesStale_ = true;
    bool followCaret_ = true;
    // What showing the pane added to the window's width and took from its x,
    // given back when the pane hides.
    int grownBy_ = 0;
    int movedBy_ = 0;
    int page_ = 0;
    // The first page of each part, when the text is split on export.
    std::vector<int> partStarts_;
    CalcModel model_ = CalcModel::TI92;
    int zoom_ = 2;
    bool refreshPending_ = false;
};

} // namespace drova
