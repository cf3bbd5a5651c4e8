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
    if (!findDialog_) {
        findDialog_ = new FindTextDialog(&ws_.window);
        keepPlaceBetweenShowings(findDialog_);
        QObject::connect(findDialog_, &FindTextDialog::find, findDialog_,
                         [this] { runCommand([this] { findFromDialog(); }); });
    }
    return findDialog_;
}

void EditCommands::undo() {
    ws_.editor.undo();
}

void EditCommands::redo() {
    ws_.editor.redo();
}

void EditCommands::applyZoom(int zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    QFont font = ws_.editor.font();
    font.setPixelSize(kEditorPixelSize + 2 * zoom_);
    ws_.editor.setFont(font);
}

void EditCommands::zoom(int steps) {
    applyZoom(steps == 0 ? 0 : zoom_ + steps);
    StoredValues::setZoom(zoom_);
}

void EditCommands::cut() {
    ws_.editor.cut();
}

void EditCommands::copy() {
    ws_.editor.copy();
}

void EditCommands::paste() {
    ws_.editor.paste();
}

void EditCommands::deleteSelection() {
    ws_.editor.textCursor().removeSelectedText();
}

void EditCommands::selectAll() {
    ws_.surface.setCaret(0);
    ws_.surface.setSelectionLength(-1);
}

CalcCharPalette* EditCommands::palette() {
    if (!palette_) {
        palette_ = new CalcCharPalette(&ws_.window);
        QObject::connect(palette_, &CalcCharPalette::chosen, palette_, [this](const QString& c) {
            runCommand([&] {
                QTextCursor cursor = ws_.editor.textCursor();
                cursor.beginEditBlock(); // one undo step of its own, never merged with typing
                cursor.insertText(c);
                cursor.endEditBlock();
                ws_.editor.setTextCursor(cursor);
                ws_.view.updateCursorPos();
            });
        });
    }
    return palette_;
}

void EditCommands::characters() {
    palette()->showBeside(ws_.window);
}

void EditCommands::find() {
    findDialog()->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void EditCommands::findAgain(bool backwards) {
    if (!findDialog_ || findDialog_->findText().isEmpty())
        return find();
    const QString text = findDialog_->findText();
    const FindOptions options{findDialog_->wholeWord(), findDialog_->matchCase()};
    const bool found = isCalcText(text) &&
                       findAgainStep(ws_.surface, ws_.find, toCalcBytes(text), options, backwards);
    if (!found)
        ws_.view.showNote(tr("Text Not Found: %1").arg(text));
}

void EditCommands::findFromDialog() {
    const FindOptions options{findDialog_->wholeWord(), findDialog_->matchCase()};
    // A character without a calculator code is in no text.
    const QString text = findDialog_->findText();
    const std::string what = toCalcBytes(text);
    // Up finds the one before the selection, as Shift+F3 does.
    const bool found = !isCalcText(text) ? (ws_.find.start = 0, false)
                       : findDialog_->upwards()
                           ? findAgainStep(ws_.surface, ws_.find, what, options, true)
                           : findNextStep(ws_.surface, ws_.find, what, options);
    if (!found) {
        QMessageBox::information(findDialog_, tr("Find..."), tr("Text Not Found"));
        findDialog_->close();
    }
}

} // namespace drova
