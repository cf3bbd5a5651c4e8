#include "gui/mainwindow/QtEditorSurface.h"

#include "gui/shared/CalcText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace drova {

int QtEditorSurface::lineCount() const {
    const QTextDocument* doc = editor_.document();
    const int blocks = doc->blockCount();
    return doc->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

std::string QtEditorSurface::line(int i) const {
    const QTextBlock block = editor_.document()->findBlockByNumber(i);
    return block.isValid() ? toCalcBytes(block.text()) : std::string();
}

void QtEditorSurface::replaceLine(int i, const std::string& text) {
    const QTextBlock block = editor_.document()->findBlockByNumber(i);
    if (!block.isValid())
        return;
    const std::string old = toCalcBytes(block.text());
    // Edit only what differs, so the rest of the line stays exactly as it was.
    const std::size_t maxCommon = std::min(old.size(), text.size());
    std::size_t prefix = 0;
    while (prefix < maxCommon && old[prefix] == text[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < maxCommon - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;

    QTextCursor c(editor_.document());
    c.setPosition(block.position() + static_cast<int>(prefix));
    c.setPosition(block.position() + static_cast<int>(old.size() - suffix),
                  QTextCursor::KeepAnchor);
    c.insertText(fromCalcBytes(text.substr(prefix, text.size() - suffix - prefix)));
}

void QtEditorSurface::replaceSelection(const std::string& text) {
    QTextCursor c = editor_.textCursor();
    c.insertText(fromCalcBytes(text));
    editor_.setTextCursor(c);
}

void QtEditorSurface::beginUpdate() {
    if (updateDepth_++ == 0) {
        // The block's cursor where the change is: Undo puts the caret where
        // the block began, which would be the text's start otherwise.
        updateCursor_ = editor_.textCursor();
        updateCursor_.beginEditBlock();
    }
}

void QtEditorSurface::endUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0)
        updateCursor_.endEditBlock();
}

int QtEditorSurface::selectionStart() const {
    return editor_.textCursor().selectionStart();
}

int QtEditorSurface::selectionLength() const {
    const QTextCursor c = editor_.textCursor();
    return c.selectionEnd() - c.selectionStart();
}

int QtEditorSurface::caretPosition() const {
    return editor_.textCursor().position();
}

int QtEditorSurface::endPosition() const {
    return editor_.document()->characterCount() - 1;
}

void QtEditorSurface::setCaret(int position) {
    QTextCursor c = editor_.textCursor();
    c.setPosition(std::clamp(position, 0, endPosition()));
    editor_.setTextCursor(c);
}

void QtEditorSurface::setSelectionLength(int n) {
    QTextCursor c = editor_.textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(n < 0 ? endPosition() : std::clamp(start + n, 0, endPosition()),
                  QTextCursor::KeepAnchor);
    editor_.setTextCursor(c);
}

int QtEditorSurface::lineStart(int i) const {
    const QTextDocument* doc = editor_.document();
    const QTextBlock block =
        i < 0 ? doc->findBlock(editor_.textCursor().position()) : doc->findBlockByNumber(i);
    return block.isValid() ? block.position() : -1;
}

int QtEditorSurface::lineOfChar(int position) const {
    if (position < 0)
        position = selectionStart();
    return editor_.document()->findBlock(std::clamp(position, 0, endPosition())).blockNumber();
}

std::string QtEditorSurface::wholeText() const {
    return toCalcBytes(plainTextOf(*editor_.document()));
}

} // namespace drova
