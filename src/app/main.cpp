#include "AppWindows.h"
#include "CommandLine.h"
#include "DrovaApplication.h"
#include "mainwindow/TForm1.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    const auto line = drova::CommandLine::parse(QCoreApplication::arguments());
    if (line.kind == drova::CommandLine::Kind::Usage) {
        std::fputs(drova::CommandLine::usage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    drova::AppWindows windows;
    QObject::connect(windows.Form1.get(), &drova::TForm1::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    windows.Form1->show();
    // Opened once the window is up, so a read error is shown over it.
    QTimer::singleShot(0, windows.Form1.get(),
                       [&windows, line] { drova::openFromCommandLine(*windows.Form1, line); });
    return app.exec();
}
