#include "app/AppWindows.h"

#include "gui/about/TAboutFrm.h"
#include "gui/export/TInputFrm.h"
#include "gui/export/TOptFrm.h"
#include "gui/mainwindow/TForm1.h"
#include "gui/tags/TPutPicture.h"

namespace drova {

AppWindows::AppWindows() : Form1(std::make_unique<TForm1>()) {
    PutPicture = new TPutPicture(Form1->state().PicturePath, Form1.get());
    Form1->attachPutPicture(PutPicture);
    AboutFrm = new TAboutFrm(Form1.get());
    Form1->attachAboutFrm(AboutFrm);
    InputFrm = new TInputFrm(Form1.get());
    Form1->attachInputFrm(InputFrm);
    OptFrm = new TOptFrm([form = Form1.get()] { return form->browseForCompressor(); }, Form1.get());
    Form1->attachOptFrm(OptFrm);
}

AppWindows::~AppWindows() = default;

} // namespace drova
