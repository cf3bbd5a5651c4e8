#include "AppWindows.h"
#include "DrovaApplication.h"
#include "mainwindow/TForm1.h"

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    drova::AppWindows windows;
    QObject::connect(windows.Form1.get(), &drova::TForm1::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    windows.Form1->show();
    return app.exec();
}
