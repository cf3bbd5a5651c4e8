/*
 * Opens the help window and the About box on request, building each at its first use with the main
 * window as parent and reusing it afterwards.
 */
#include "gui/about/HelpCommands.h"

#include "gui/about/AboutDialog.h"
#include "gui/about/HelpWindow.h"
#include "gui/i18n/Translations.h"

namespace drova {

AboutDialog* HelpCommands::aboutDialog() {
    if (!aboutDialog_)
        aboutDialog_ = new AboutDialog(&ws_.window);
    return aboutDialog_;
}

void HelpCommands::contents() {
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(&ws_.window);
    // The language is asked for at each opening.
    helpWindow_->showContents(HelpWindow::candidatePaths(
        QString::fromStdString(ws_.paths.programFolder), shownLanguage()));
}

void HelpCommands::about() {
    aboutDialog()->exec();
}

} // namespace drova
