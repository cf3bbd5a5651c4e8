#include "AppWindows.h"

#include "mainwindow/TForm1.h"
#include "tags/TPutPicture.h"

namespace drova {

AppWindows::AppWindows() : Form1(std::make_unique<TForm1>()) {
    PutPicture = new TPutPicture(Form1->state().PicturePath, Form1.get());
    Form1->attachPutPicture(PutPicture);
}

AppWindows::~AppWindows() = default;

} // namespace drova
