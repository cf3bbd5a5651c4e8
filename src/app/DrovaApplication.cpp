#include "app/DrovaApplication.h"

#include "gui/about/AppIcon.h"

namespace drova {

DrovaApplication::DrovaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Radirizori Varov Uderiv");
    setWindowIcon(appIcon());
    setDesktopFileName("drova");
}

} // namespace drova
