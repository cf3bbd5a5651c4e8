#pragma once

#include <QCoreApplication>

#include "core/document/FindStep.h"
#include "gui/shared/Workspace.h"

namespace drova {

class CalcCharPalette;
class FindTextDialog;

// Clipboard, Select All and Find: they act on the editor only. Owns the find dialog.
class EditCommands {
    Q_DECLARE_TR_FUNCTIONS(drova::EditCommands)

public:
    explicit EditCommands(Workspace& ws);

    void undo();
    void redo();
    // The editor's font a step larger or smaller, or back to its size (0);
    // the zoom is kept with the settings.
    void zoom(int steps);
    int zoom() const { return zoom_; }
    void applyZoom(int zoom);

    void cut();
    void copy();
    void paste();
    // Removes the selection, as the Delete key does.
    void deleteSelection();
    void selectAll();
    void find();
    // The find dialog with its replacement: Replace and Replace All.
    void replace();
    // Asks for a line, or line:column, and puts the caret there.
    void goToLine();
    // One search step from FindStart, for the find dialog's Find Next; it
    // goes round the end of the text, with a note.
    void findFromDialog();
    void replaceFromDialog();
    void replaceAllFromDialog();
    // F3 and Shift+F3: the last search again, forwards or backwards; the find
    // dialog opens when there was none.
    void findAgain(bool backwards);
    // Shows the palette of calculator characters; a pick goes in at the caret.
    void characters();

    // Built at its first use and kept.
    FindTextDialog* findDialog();
    CalcCharPalette* palette();

private:
    void showFindDialog(bool replacing);
    // Says where a search step ended: round the end (a note), nowhere (a
    // box over the dialog, which stays).
    void sayOutcome(FindOutcome outcome, bool backwards, QWidget* over);

    Workspace& ws_;
    FindTextDialog* findDialog_ = nullptr;
    CalcCharPalette* palette_ = nullptr;
    int zoom_ = 0;
};

} // namespace drova
