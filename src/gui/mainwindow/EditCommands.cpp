#include "gui/mainwindow/EditCommands.h"

#include "core/document/EditorSurface.h"
#include "core/document/FindStep.h"
#include "gui/mainwindow/CalcCharPalette.h"
#include "gui/mainwindow/CalcText.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/mainwindow/KeepPlace.h"
#include "gui/mainwindow/RunCommand.h"

#include "gui/settings/StoredValues.h"

#include <QMessageBox>

#include <QPlainTextEdit>
#include <algorithm>

namespace drova {

namespace {

constexpr int kEditorPixelSize = 17;
constexpr int kMinZoom = -5;
constexpr int kMaxZoom = 20;

} // namespace

EditCommands::EditCommands(Workspace& ws) : ws_(ws) {}

FindTextDialog* EditCommands::findDialog() {
    if (!FindDialog) {
        FindDialog = new FindTextDialog(&ws_.window);
        keepPlaceBetweenShowings(FindDialog);
        QObject::connect(FindDialog, &FindTextDialog::find, FindDialog,
                         [this] { runCommand([this] { FindDialogFind(); }); });
    }
    return FindDialog;
}

void EditCommands::Undo() {
    ws_.editor.undo();
}

void EditCommands::Redo() {
    ws_.editor.redo();
}

void EditCommands::applyZoom(int zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    QFont font = ws_.editor.font();
    font.setPixelSize(kEditorPixelSize + 2 * zoom_);
    ws_.editor.setFont(font);
}

void EditCommands::Zoom(int steps) {
    applyZoom(steps == 0 ? 0 : zoom_ + steps);
    StoredValues::setZoom(zoom_);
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

void EditCommands::Delete() {
    ws_.editor.textCursor().removeSelectedText();
}

void EditCommands::SelectAll() {
    ws_.surface.setCaret(0);
    ws_.surface.setSelectionLength(-1);
}

CalcCharPalette* EditCommands::palette() {
    if (!Palette) {
        Palette = new CalcCharPalette(&ws_.window);
        QObject::connect(Palette, &CalcCharPalette::chosen, Palette, [this](const QString& c) {
            runCommand([&] {
                QTextCursor cursor = ws_.editor.textCursor();
                cursor.beginEditBlock(); // one undo step of its own, never merged with typing
                cursor.insertText(c);
                cursor.endEditBlock();
                ws_.editor.setTextCursor(cursor);
                ws_.view.UpdateCursorPos();
            });
        });
    }
    return Palette;
}

void EditCommands::Characters() {
    palette()->showBeside(ws_.window);
}

void EditCommands::Find() {
    findDialog()->show();
    FindDialog->raise();
    FindDialog->activateWindow();
}

void EditCommands::FindAgain(bool backwards) {
    if (!FindDialog || FindDialog->findText().isEmpty())
        return Find();
    const QString text = FindDialog->findText();
    const FindOptions options{FindDialog->wholeWord(), FindDialog->matchCase()};
    const bool found = isCalcText(text) &&
                       FindAgainStep(ws_.surface, ws_.state, toCalcBytes(text), options, backwards);
    if (!found)
        ws_.view.ShowNote("Text Not Found: " + text);
}

void EditCommands::FindDialogFind() {
    const FindOptions options{FindDialog->wholeWord(), FindDialog->matchCase()};
    // A character without a calculator code is in no text.
    const QString text = FindDialog->findText();
    const std::string what = toCalcBytes(text);
    // Up finds the one before the selection, as Shift+F3 does.
    const bool found = !isCalcText(text) ? (ws_.state.FindStart = 0, false)
                       : FindDialog->upwards()
                           ? FindAgainStep(ws_.surface, ws_.state, what, options, true)
                           : FindNextStep(ws_.surface, ws_.state, what, options);
    if (!found) {
        QMessageBox::information(FindDialog, "Find...", "Text Not Found");
        FindDialog->close();
    }
}

} // namespace drova
