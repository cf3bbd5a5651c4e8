// Clipboard, Select All and Find: they act on the editor only.
#include "gui/mainwindow/TForm1.h"

#include "core/mainwindow/FindStep.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/mainwindow/Latin1Text.h"

#include <QMessageBox>
#include <QPlainTextEdit>

namespace drova {

void TForm1::MNu_Edit_CutClick() {
    Editor->cut();
}
void TForm1::MNU_Edit_CopyClick() {
    Editor->copy();
}
void TForm1::MNU_Edit_PasteClick() {
    Editor->paste();
}

void TForm1::MNU_Edit_SlctAllClick() {
    surface_.setCaret(0);
    surface_.setSelectionLength(-1);
}

void TForm1::MNU_Edit_FindClick() {
    FindDialog->show();
    FindDialog->raise();
    FindDialog->activateWindow();
}

void TForm1::FindDialogFind() {
    const FindOptions options{FindDialog->wholeWord(), FindDialog->matchCase()};
    const std::string what = toLatin1String(FindDialog->findText());
    if (!FindNextStep(surface_, state_, what, options)) {
        QMessageBox::information(FindDialog, "Find...", "Text Not Found");
        FindDialog->close();
    }
}

} // namespace drova
