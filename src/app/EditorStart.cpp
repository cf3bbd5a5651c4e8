#include "app/EditorStart.h"

#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/SignalHandoff.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/shared/DocumentRecovery.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

namespace drova {

void startEditor(AppWindows& windows, const CommandLine& line) {
    MainWindow* window = windows.mainWindow.get();
    // Quit has asked already: end the loop without closing the window, which
    // would ask again and store the placement.
    QObject::connect(
        window, &MainWindow::quitRequested, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    auto* handoff = new SignalHandoff(window);
    QObject::connect(handoff, &SignalHandoff::terminationRequested, window, [window](int signal) {
        window->recovery().writeNow();
        window->recovery().keepOnExit();
        QCoreApplication::exit(128 + signal);
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, &MainWindow::commitData,
                     Qt::DirectConnection);
    window->show();
    // Without a window manager nobody else gives the window the keyboard.
    window->activateWindow();
    // Once the window is up, so the questions and errors show over it.
    QTimer::singleShot(0, window, [window, line] {
        window->offerRecovery();
        openFromCommandLine(*window, line);
    });
}

} // namespace drova
