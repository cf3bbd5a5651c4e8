#include "DrovaApplication.h"

#include "about/AppIcon.h"

#include <QMessageBox>

namespace drova {

DrovaApplication::DrovaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Radirizori Varov Uderiv");
    setWindowIcon(appIcon());
    setDesktopFileName("drova");
}

void DrovaApplication::showStandardError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, applicationName(), message, QMessageBox::Ok,
                    activeWindow());
    box.setObjectName("StandardErrorBox");
    box.exec();
}

} // namespace drova
