#pragma once

#include <QApplication>

namespace drova {

// The application object. Errors never reach its event loop: every command
// runs inside runCommand, which shows them.
class DrovaApplication : public QApplication {
    Q_OBJECT
public:
    DrovaApplication(int& argc, char** argv);
};

} // namespace drova
