#include "gui/about/HelpCommands.h"

#include "gui/about/HelpWindow.h"
#include "gui/about/TAboutFrm.h"

namespace drova {

void HelpCommands::createDialog() {
    AboutFrm = new TAboutFrm(&ws_.window);
}

void HelpCommands::Contents() {
    if (!Help)
        Help = new HelpWindow(&ws_.window);
    Help->showContents(HelpWindow::candidatePaths(QString::fromStdString(ws_.state.ProgramDir)));
}

void HelpCommands::About() {
    AboutFrm->exec();
}

} // namespace drova
