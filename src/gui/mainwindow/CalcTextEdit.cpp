#include "gui/mainwindow/CalcTextEdit.h"

#include "core/calc/CalcCharset.h"
#include "gui/mainwindow/CalcText.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QUrl>
#include <QWheelEvent>

namespace drova {

namespace {

// Marks each character without a calculator code with a red wavy underline,
// and each NUL, which the export refuses, on a red ground.
class UncodedMarker : public QSyntaxHighlighter {
public:
    explicit UncodedMarker(QTextDocument* document) : QSyntaxHighlighter(document) {
        mark_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark_.setUnderlineColor(Qt::red);
        nulMark_.setBackground(QColor(255, 160, 160));
        nulMark_.setForeground(Qt::black);
    }

protected:
    void highlightBlock(const QString& text) override {
        for (qsizetype i = 0; i < text.size();) {
            const int n = calcCodeLength(text, i);
            if (n) {
                if (isNul(text.at(i)))
                    setFormat(static_cast<int>(i), n, nulMark_);
                i += n;
                continue;
            }
            const int length = uncodedLength(text, i);
            setFormat(static_cast<int>(i), length, mark_);
            i += length;
        }
    }

private:
    static bool isNul(QChar c) { return c.unicode() == 0x2400 || c.unicode() == 0; }

    QTextCharFormat mark_;
    QTextCharFormat nulMark_;
};

} // namespace

CalcTextEdit::CalcTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    new UncodedMarker(document());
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
