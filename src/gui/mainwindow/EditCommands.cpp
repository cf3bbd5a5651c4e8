#include "gui/mainwindow/EditCommands.h"

#include "core/mainwindow/EditorSurface.h"
#include "core/mainwindow/FindStep.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/mainwindow/Latin1Text.h"
#include "gui/mainwindow/RunCommand.h"

#include <QMessageBox>
#include <QPlainTextEdit>

namespace drova {

EditCommands::EditCommands(Workspace& ws) : ws_(ws) {}

FindTextDialog* EditCommands::findDialog() {
    if (!FindDialog) {
        FindDialog = new FindTextDialog(&ws_.window);
        QObject::connect(FindDialog, &FindTextDialog::find, FindDialog,
                         [this] { runCommand([this] { FindDialogFind(); }); });
    }
    return FindDialog;
}

void EditCommands::Cut() {
    ws_.editor.cut();
}

void EditCommands::Copy() {
    ws_.editor.copy();
}

void EditCommands::Paste() {
    ws_.editor.paste();
}

void EditCommands::SelectAll() {
    ws_.surface.setCaret(0);
    ws_.surface.setSelectionLength(-1);
}

void EditCommands::Find() {
    findDialog()->show();
    FindDialog->raise();
    FindDialog->activateWindow();
}

void EditCommands::FindDialogFind() {
    const FindOptions options{FindDialog->wholeWord(), FindDialog->matchCase()};
    const std::string what = toLatin1String(FindDialog->findText());
    if (!FindNextStep(ws_.surface, ws_.state, what, options)) {
        QMessageBox::information(FindDialog, "Find...", "Text Not Found");
        FindDialog->close();
    }
}

} // namespace drova
