#pragma once

#include <QApplication>

namespace drova {

// The application object. An error that escapes a command's handler ends up
// here and is shown in the standard error box; the program runs on.
class DrovaApplication : public QApplication {
    Q_OBJECT
public:
    DrovaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard error box: the message, the application's title, the error icon.
    static void showStandardError(const QString& message);
};

} // namespace drova
