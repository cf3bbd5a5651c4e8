#include "gui/about/HelpWindow.h"
#include "gui/about/TAboutFrm.h"
#include "gui/mainwindow/TForm1.h"

namespace drova {

void TForm1::MNU_Help_ContentClick() {
    if (!Help)
        Help = new HelpWindow(this);
    Help->showContents(HelpWindow::candidatePaths(QString::fromStdString(state_.ProgramDir)));
}

void TForm1::MNU_File_AboutClick() {
    AboutFrm->exec();
}

} // namespace drova
