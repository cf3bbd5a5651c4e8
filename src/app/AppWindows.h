#pragma once

#include <memory>

namespace drova {

class TForm1;
class TPutPicture;
class TAboutFrm;
class TInputFrm;
class TOptFrm;

// The program's windows, created in their fixed order and kept for the whole
// run: the main window first (it fills the application state), then the dialogs.
struct AppWindows {
    AppWindows();
    ~AppWindows();

    std::unique_ptr<TForm1> Form1;
    TPutPicture* PutPicture = nullptr; // the dialogs belong to Form1
    TAboutFrm* AboutFrm = nullptr;
    TInputFrm* InputFrm = nullptr;
    TOptFrm* OptFrm = nullptr;
};

} // namespace drova
