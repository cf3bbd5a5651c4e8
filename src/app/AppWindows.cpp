#include "app/AppWindows.h"

#include "gui/mainwindow/TForm1.h"

namespace drova {

AppWindows::AppWindows() : Form1(std::make_unique<TForm1>()) {
    // The dialogs, in the program's window order, each owned by its subsystem.
    Form1->tags().createDialog();
    PutPicture = Form1->tags().putPicture();
    Form1->help().createDialog();
    AboutFrm = Form1->help().aboutFrm();
    Form1->exporter().createDialogs();
    InputFrm = Form1->exporter().inputFrm();
    OptFrm = Form1->exporter().optFrm();
}

AppWindows::~AppWindows() = default;

} // namespace drova
