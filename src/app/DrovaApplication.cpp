#include "app/DrovaApplication.h"

#include "core/files/ReplaceFile.h"
#include "gui/about/AppIcon.h"

namespace drova {

DrovaApplication::DrovaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    letWritesFailPastTheFileSizeLimit(); // a save or recovery write then fails with its reason
    setApplicationName("Radirizori Varov Uderiv");
    setWindowIcon(appIcon());
    setDesktopFileName("drova");
}

} // namespace drova
