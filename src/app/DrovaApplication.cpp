#include "DrovaApplication.h"

#include "about/AppIcon.h"

#include <QMessageBox>

#include <exception>

namespace drova {

DrovaApplication::DrovaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Radirizori Varov Uderiv");
    setWindowIcon(appIcon());
    setDesktopFileName("drova");
}

bool DrovaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showStandardError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showStandardError("An unexpected error occurred.");
    }
    return false;
}

void DrovaApplication::showStandardError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, applicationName(), message, QMessageBox::Ok,
                    activeWindow());
    box.setObjectName("StandardErrorBox");
    box.exec();
}

} // namespace drova
