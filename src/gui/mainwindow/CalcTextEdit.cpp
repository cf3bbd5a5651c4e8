/*
 * Sorts out what reaches the editor before the text does: local files dragged in are announced
 * with filesDropped, Ctrl and the wheel with zoomRequested, and pasted text passes through
 * substituteForCalc before it is inserted. What these cases do not take goes on to QPlainTextEdit.
 * The document belongs to the caller.
 */
#include "gui/mainwindow/CalcTextEdit.h"

#include "core/charset/CalcCharset.h"
#include "gui/mainwindow/CalcHighlighter.h"
#include "gui/mainwindow/CalcText.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>

namespace drova {

CalcTextEdit::CalcTextEdit(QTextDocument& document, QWidget* parent) : QPlainTextEdit(parent) {
    setDocument(&document);
    highlighter_ = new CalcHighlighter(&document);
    highlighter_->setPalette(palette());
}

// With nullptr the editor makes an empty document of its own, so the caller's can go before the
// widget does.
void CalcTextEdit::releaseDocument() {
    setDocument(nullptr);
}

void CalcTextEdit::showReplacedText() {
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
    viewport()->update();
}

// A web link is a URL too but no local file, so it is left out here and handled as ordinary text.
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
        // A y of 120 asks for 1 and -120 for -1. A purely sideways turn has y 0 and asks for
        // nothing, yet the event is still taken and scrolls nothing.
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
