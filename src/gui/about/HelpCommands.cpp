/*
 * Creates each help window at its first use as a child of the main window, which deletes it.
 * About() blocks until closed; Contents() does not.
 */
#include "gui/about/HelpCommands.h"

#include "gui/about/HelpWindow.h"
#include "gui/about/TAboutFrm.h"

namespace drova {

TAboutFrm* HelpCommands::aboutFrm() {
    if (!AboutFrm)
        AboutFrm = new TAboutFrm(&ws_.window);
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
