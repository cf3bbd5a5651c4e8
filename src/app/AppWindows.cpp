#include "AppWindows.h"

#include "about/TAboutFrm.h"
#include "export/TInputFrm.h"
#include "export/TOptFrm.h"
#include "mainwindow/TForm1.h"
#include "tags/TPutPicture.h"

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
