#include "gui/about/HelpCommands.h"

#include "gui/about/AboutDialog.h"
#include "gui/about/HelpWindow.h"

namespace drova {

AboutDialog* HelpCommands::aboutFrm() {
    if (!AboutFrm)
        AboutFrm = new AboutDialog(&ws_.window);
    return AboutFrm;
}

void HelpCommands::Contents() {
    if (!Help)
        Help = new HelpWindow(&ws_.window);
    Help->showContents(HelpWindow::candidatePaths(QString::fromStdString(ws_.state.ProgramDir)));
}

void HelpCommands::About() {
    aboutFrm()->exec();
}

} // namespace drova
