#include "app/EditorStart.h"

#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/SignalHandoff.h"
#include "gui/shared/DocumentRecovery.h"
#include "gui/mainwindow/MainWindow.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

namespace drova {

void startEditor(AppWindows& windows, const CommandLine& line) {
    MainWindow* form = windows.mainWindow.get();
    // Quit has asked already: end the loop without closing the window, which
    // would ask again and store the placement.
    QObject::connect(
        form, &MainWindow::quitRequested, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    auto* handoff = new SignalHandoff(form);
    QObject::connect(handoff, &SignalHandoff::terminationRequested, form, [form](int signal) {
        form->recovery().writeNow();
        form->recovery().keepOnExit();
        QCoreApplication::exit(128 + signal);
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, form, &MainWindow::commitData,
                     Qt::DirectConnection);
    form->show();
    // Without a window manager nobody else gives the window the keyboard.
    form->activateWindow();
    // Once the window is up, so the questions and errors show over it.
    QTimer::singleShot(0, form, [form, line] {
        form->offerRecovery();
        openFromCommandLine(*form, line);
    });
}

} // namespace drova
