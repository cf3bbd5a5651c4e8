#pragma once

#include "gui/mainwindow/Workspace.h"

namespace drova {

class FindTextDialog;

// Clipboard, Select All and Find: they act on the editor only. Owns the find dialog.
class EditCommands {
public:
    explicit EditCommands(Workspace& ws);

    void Cut();
    void Copy();
    void Paste();
    void SelectAll();
    void Find();
    // One search step from FindStart, for the find dialog's Find Next.
    void FindDialogFind();

    // Built at its first use and kept.
    FindTextDialog* findDialog();

private:
    Workspace& ws_;
    FindTextDialog* FindDialog = nullptr;
};

} // namespace drova
