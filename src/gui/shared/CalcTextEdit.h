#pragma once

#include <QPlainTextEdit>

class QMimeData;
class QTextDocument;

namespace drova {

class CalcHighlighter;

// The local files a drag carries, in order.
QStringList localFiles(const QMimeData* source);

// The editor: a plain text editor whose characters are the calculator's.
// Text pasted or dropped in has its typographic quotes, dashes and no-break
// spaces made plain; whatever still has no calculator code is underlined,
// so the user sees it before saving.
class CalcTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    // A view of `document`, which must have a plain text layout; made by
    // Document::createView.
    CalcTextEdit(QTextDocument& document, QWidget* parent);

    // Leaves the document before it goes: the view may outlive it.
    void releaseDocument();
    // The document's text was replaced: the caret to the start, in sight.
    void showReplacedText();

    CalcHighlighter& highlighter() const { return *highlighter_; }

    // The calculator's font at `pixelSize`. The families it falls back on
    // are named once the window is first drawn, or before a text comes in:
    // an empty editor draws no character that needs them.
    void useCalcFont(int pixelSize);

    // Lines longer than this are always shown wrapped: unwrapped, Qt draws
    // them garbled (past the reach of its coordinates). The caret does not
    // blink then either: Qt measures the whole line again at every blink.
    static constexpr int kLongestUnwrappedLine = 100000;
    // Wrap Lines as the user set it; a text with a longer line wraps anyway.
    void setWrapped(bool wrap);
    bool wrapForced() const { return overlong_ && !wrapWanted_; }

signals:
    // Whether the text's lines are wrapped only because one is too long.
    void wrapForcedChanged(bool forced);
    // Pasted or dropped text had `count` characters made plain.
    void charactersReplaced(int count);
    // Ctrl+wheel: the text a step larger (1) or smaller (-1).
    void zoomRequested(int steps);
    // Files were dropped on the editor.
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void followLineLengths(int position, int added);
    void nameFallbackFonts();
    void applyWrap();

    CalcHighlighter* highlighter_;
    bool fallbacksNamed_ = false;
    bool wrapWanted_ = false;
    bool overlong_ = false; // a line is longer than kLongestUnwrappedLine
    int flashTime_ = 0;     // the caret's blink before it was stopped
};

} // namespace drova
