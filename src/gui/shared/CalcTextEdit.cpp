#include "gui/shared/CalcTextEdit.h"

#include "core/charset/CalcCharset.h"
#include "gui/shared/AfterFirstPicture.h"
#include "gui/shared/CalcFont.h"
#include "gui/shared/CalcHighlighter.h"
#include "gui/shared/CalcText.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QUrl>
#include <QWheelEvent>

namespace drova {

CalcTextEdit::CalcTextEdit(QTextDocument& document, QWidget* parent) : QPlainTextEdit(parent) {
    setDocument(&document);
    highlighter_ = new CalcHighlighter(&document);
    highlighter_->setPalette(palette());
    connect(&document, &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { followLineLengths(position, added); });
    applyWrap();
}

void CalcTextEdit::useCalcFont(int pixelSize) {
    setFont(calcPrimaryFont(pixelSize));
    afterFirstPicture(this, [this] { nameFallbackFonts(); });
}

void CalcTextEdit::nameFallbackFonts() {
    if (fallbacksNamed_)
        return;
    fallbacksNamed_ = true;
    setFont(withCalcFallbacks(font())); // keeps the size a zoom gave
}

void CalcTextEdit::setWrapped(bool wrap) {
    wrapWanted_ = wrap;
    applyWrap();
}

// Only the lines a change touched are measured; all of them only when the
// one long line may have gone.
void CalcTextEdit::followLineLengths(int position, int added) {
    const QTextDocument& doc = *document();
    bool overlong = false;
    for (QTextBlock b = doc.findBlock(position);
         b.isValid() && b.position() <= position + added && !overlong; b = b.next())
        overlong = b.length() > kLongestUnwrappedLine;
    if (!overlong && overlong_)
        for (QTextBlock b = doc.begin(); b.isValid() && !overlong; b = b.next())
            overlong = b.length() > kLongestUnwrappedLine;
    if (overlong == overlong_)
        return;
    const bool wasForced = wrapForced();
    overlong_ = overlong;
    applyWrap();
    // The blink's timer is the application's; it comes back with short lines.
    if (overlong) {
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    } else {
        QApplication::setCursorFlashTime(flashTime_);
    }
    if (wrapForced() != wasForced)
        emit wrapForcedChanged(wrapForced());
}

void CalcTextEdit::applyWrap() {
    const LineWrapMode mode = wrapWanted_ || overlong_ ? WidgetWidth : NoWrap;
    // Looking for a word's end, Qt's wrap goes through the rest of a word
    // for every row it makes: a long word without a space takes the square
    // of its length. Wrapped anywhere, it takes its length.
    const QTextOption::WrapMode words =
        overlong_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != words)
        setWordWrapMode(words);
    if (lineWrapMode() != mode)
        setLineWrapMode(mode);
}

void CalcTextEdit::releaseDocument() {
    // Quietly: this happens as the document's owner goes, and whoever listens
    // to the view's caret may be going already.
    const QSignalBlocker quiet(this);
    setDocument(nullptr);
}

void CalcTextEdit::showReplacedText() {
    nameFallbackFonts();
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
    viewport()->update();
}

QStringList localFiles(const QMimeData* source) {
    QStringList files;
    for (const QUrl& url : source->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

void CalcTextEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty())
        return event->acceptProposedAction();
    QPlainTextEdit::dragEnterEvent(event);
}

void CalcTextEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty())
        return event->acceptProposedAction();
    QPlainTextEdit::dragMoveEvent(event);
}

void CalcTextEdit::dropEvent(QDropEvent* event) {
    // Files from a file manager are opened, not written into the text.
    if (const QStringList files = localFiles(event->mimeData()); !files.isEmpty()) {
        event->acceptProposedAction();
        emit filesDropped(files);
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

void CalcTextEdit::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        if (const int delta = event->angleDelta().y())
            emit zoomRequested(delta > 0 ? 1 : -1);
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void CalcTextEdit::insertFromMimeData(const QMimeData* source) {
    // Files dropped from a file manager are opened, not written into the text.
    if (!source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    int replaced = 0;
    const std::u32string plain = substituteForCalc(source->text().toStdU32String(), &replaced);
    textCursor().insertText(QString::fromStdU32String(plain));
    ensureCursorVisible();
    if (replaced > 0)
        emit charactersReplaced(replaced);
}

} // namespace drova
