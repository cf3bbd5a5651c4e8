#include "app/DrovaApplication.h"

#include "core/files/ReplaceFile.h"
#include "gui/about/AppIcon.h"
#include "gui/shared/AfterFirstPicture.h"
#include "gui/mainwindow/ProgramStyle.h"

#include <QStyle>

namespace drova {

DrovaApplication::DrovaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    letWritesFailPastTheFileSizeLimit(); // a save or recovery write then fails with its reason
    setApplicationName("Radirizori Varov Uderiv");
    setStyle(new ProgramStyle(style()->name())); // the desktop's, or the one -style named
    // Reading the picture loads an image reader and scales it for the window
    // system, which the first sight of the window need not wait for.
    afterFirstPicture(this, [this] { setWindowIcon(appIcon()); });
    setDesktopFileName("drova");
}

} // namespace drova
