/*
 * Carries out the editing commands on the workspace's editor. Undo and the clipboard go straight
 * to the widget; search and replace read the find dialog, turn its text into calculator bytes and
 * hand them to the step functions with the shared ws_.find state, and sayOutcome tells the user
 * how a step ended. The find dialog and the character palette are built at first use and kept, so
 * the FromDialog methods need a findDialog() call before them.
 */
#include "gui/mainwindow/EditCommands.h"

#include "core/document/EditorSurface.h"
#include "core/document/FindStep.h"
#include "core/document/LineColumn.h"
#include "gui/mainwindow/CalcCharPalette.h"
#include "gui/shared/CalcText.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/shared/KeepPlace.h"
#include "gui/shared/RunCommand.h"
#include "gui/shared/WholeTitle.h"

#include "gui/shared/StoredValues.h"

#include <QInputDialog>
#include <QLineEdit>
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

// The dialog is the context of its own connections, which end with it. The lambdas hold this, so
// the EditCommands has to live as long as the dialog can emit.
FindTextDialog* EditCommands::findDialog() {
    if (!findDialog_) {
        findDialog_ = new FindTextDialog(&ws_.window);
        keepPlaceBetweenShowings(findDialog_);
        QObject::connect(findDialog_, &FindTextDialog::find, findDialog_,
                         [this] { runCommand([this] { findFromDialog(); }); });
        QObject::connect(findDialog_, &FindTextDialog::replace, findDialog_,
                         [this] { runCommand([this] { replaceFromDialog(); }); });
        QObject::connect(findDialog_, &FindTextDialog::replaceAll, findDialog_,
                         [this] { runCommand([this] { replaceAllFromDialog(); }); });
    }
    return findDialog_;
}

void EditCommands::undo() {
    ws_.editor.undo();
}

void EditCommands::redo() {
    ws_.editor.redo();
}

// Clamps before anything else: -5 gives 17 - 10 = 7 pixels, 20 gives 17 + 40 = 57. Nothing is
// stored here, so a stored zoom can be applied without being written back.
void EditCommands::applyZoom(int zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    QFont font = ws_.editor.font();
    font.setPixelSize(kEditorPixelSize + 2 * zoom_);
    ws_.editor.setFont(font);
}

void EditCommands::zoom(int steps) {
    applyZoom(steps == 0 ? 0 : zoom_ + steps);
    // Stores what applyZoom left, not the sum asked for: at 20 a further step asks for 21, and 20
    // is stored.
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
    // textCursor() is a copy, but it edits the same document. Without a selection nothing happens.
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
                // The cursor is a copy, so it is handed back after the insertion to put the
                // editor's caret behind the new character. A selection is replaced by it.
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
    showFindDialog(false);
}

void EditCommands::replace() {
    showFindDialog(true);
}

void EditCommands::showFindDialog(bool replacing) {
    FindTextDialog* dialog = findDialog();
    dialog->setReplacing(replacing);
    // A word selected on one line is what the user means to look for.
    const QString selected = ws_.editor.textCursor().selectedText();
    // selectedText() marks a line break with U+2029, not with a newline. A selection over several
    // lines leaves the last search text in the box.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        dialog->textBox()->setText(selected);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->textBox()->setFocus();
    // Selected whole, so that typing replaces the old search text at once.
    dialog->textBox()->selectAll();
}

// A step that simply found its text says nothing; only going round the end and a miss are told.
void EditCommands::sayOutcome(FindOutcome outcome, bool backwards, QWidget* over) {
    if (outcome == FindOutcome::Wrapped)
        ws_.view.showNote(backwards ? tr("Found again from the end of the text")
                                    : tr("Found again from the start of the text"));
    if (outcome == FindOutcome::NotFound) {
        QMessageBox box(QMessageBox::Information, tr("Find..."), tr("Text Not Found"),
                        QMessageBox::Ok, over);
        keepTitleWhole(box);
        box.exec();
    }
}

void EditCommands::findAgain(bool backwards) {
    if (!findDialog_ || findDialog_->findText().isEmpty())
        return find();
    const QString text = findDialog_->findText();
    const FindOptions options{findDialog_->wholeWord(), findDialog_->matchCase()};
    const FindOutcome outcome =
        isCalcText(text)
            ? findAgainStep(ws_.surface, ws_.find, toCalcBytes(text), options, backwards)
            : FindOutcome::NotFound;
    // A miss is only a note here, with no box to close between presses of the key.
    if (outcome == FindOutcome::NotFound)
        ws_.view.showNote(tr("Text Not Found: %1").arg(text));
    else
        sayOutcome(outcome, backwards, &ws_.window);
}

void EditCommands::findFromDialog() {
    const FindOptions options{findDialog_->wholeWord(), findDialog_->matchCase()};
    // A character without a calculator code is in no text.
    const QString text = findDialog_->findText();
    // Worked out even for a text with a character that has no code, but then not used: the comma
    // expression below sets find.start to 0 and answers NotFound without a search.
    const std::string what = toCalcBytes(text);
    const bool up = findDialog_->upwards();
    // Up finds the one before the selection, as Shift+F3 does.
    const FindOutcome outcome = !isCalcText(text) ? (ws_.find.start = 0, FindOutcome::NotFound)
                                : up ? findAgainStep(ws_.surface, ws_.find, what, options, true)
                                     : findNextStep(ws_.surface, ws_.find, what, options);
    sayOutcome(outcome, up, findDialog_);
}

void EditCommands::replaceFromDialog() {
    const FindOptions options{findDialog_->wholeWord(), findDialog_->matchCase()};
    const QString text = findDialog_->findText();
    const QString with = findDialog_->replacement();
    // The replacement is checked as well as the search text. If either has a character without a
    // code, the editor's text stays as it is.
    if (!isCalcText(text) || !isCalcText(with))
        return sayOutcome(FindOutcome::NotFound, false, findDialog_);
    const bool up = findDialog_->upwards();
    const ReplaceOutcome r =
        replaceStep(ws_.surface, ws_.find, toCalcBytes(text), toCalcBytes(with), options, up);
    ws_.view.updateCursorPos();
    // A miss after a replacement means that none is left, which is no failure, so a note does; the
    // box is for a step that replaced nothing.
    if (r.replaced && r.next == FindOutcome::NotFound)
        return ws_.view.showNote(tr("Replaced the last one"));
    sayOutcome(r.next, up, findDialog_);
}

void EditCommands::replaceAllFromDialog() {
    const FindOptions options{findDialog_->wholeWord(), findDialog_->matchCase()};
    const QString text = findDialog_->findText();
    const QString with = findDialog_->replacement();
    // Text without calculator codes counts as 0 replaced, the same as no match, and both end in
    // the Text Not Found box.
    const int count = isCalcText(text) && isCalcText(with)
                          ? replaceAll(ws_.surface, toCalcBytes(text), toCalcBytes(with), options)
                          : 0;
    ws_.view.updateCursorPos();
    if (count == 0)
        return sayOutcome(FindOutcome::NotFound, false, findDialog_);
    ws_.view.showNote(tr("%n replaced", nullptr, count));
}

void EditCommands::goToLine() {
    const int lines = std::max(1, ws_.surface.lineCount());
    const int caret = ws_.surface.caretPosition();
    const int line = ws_.surface.lineOfChar(caret);
    QString answer = QString("%1:%2").arg(line + 1).arg(caret - ws_.surface.lineStart(line) + 1);
    // Asks until the answer can be parsed or the box is cancelled. The refused answer is proposed
    // again, so a slip can be corrected rather than written anew.
    for (;;) {
        bool ok = false;
        answer = QInputDialog::getText(&ws_.window, tr("Go to Line"),
                                       tr("Line, or line:column (1 to %1):").arg(lines),
                                       QLineEdit::Normal, answer, &ok);
        if (!ok)
            return;
        if (const auto where = parseLineColumn(answer.toStdString())) {
            goToLineColumn(ws_.surface, *where);
            ws_.editor.centerCursor();
            ws_.editor.setFocus(); // the next key goes to the text there
            ws_.view.updateCursorPos();
            return;
        }
        QMessageBox::warning(&ws_.window, tr("Go to Line"),
                             tr("\"%1\" is no line: write a line number, or line:column, such as "
                                "12 or 12:5.")
                                 .arg(answer));
    }
}

} // namespace drova
