#include "DrovaApplication.h"
#include "mainwindow/TForm1.h"

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    drova::TForm1 form1;
    QObject::connect(&form1, &drova::TForm1::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    form1.show();
    return app.exec();
}
