#include "app/DrovaApplication.h"

#include "core/files/ReplaceFile.h"
#include "gui/about/AppIcon.h"
#include "gui/mainwindow/ProgramStyle.h"

#include <QStyle>

#include <QTimer>

namespace drova {

DrovaApplication::DrovaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    letWritesFailPastTheFileSizeLimit(); // a save or recovery write then fails with its reason
    setApplicationName("Radirizori Varov Uderiv");
    setStyle(new ProgramStyle(style()->name())); // the desktop's, or the one -style named
    // Once the loop runs, after the window is shown: reading the picture
    // loads an image reader, which the first sight of the window need not wait for.
    QTimer::singleShot(0, this, [this] { setWindowIcon(appIcon()); });
    setDesktopFileName("drova");
}

} // namespace drova
