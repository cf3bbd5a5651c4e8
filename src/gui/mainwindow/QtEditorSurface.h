#pragma once

#include "core/document/EditorSurface.h"

#include <QTextCursor>

class QPlainTextEdit;

namespace drova {

class Document;

// The core's editor surface over the Document (its lines) and its view (the
// caret and the selection). Characters are the calculator's (CalcText);
// one the 8-bit set lacks reads as '?', but replaceLine() only edits the part
// of a line that changed, so such characters elsewhere in the line are kept.
class QtEditorSurface : public EditorSurface {
public:
    QtEditorSurface(Document& document, QPlainTextEdit& view)
        : document_(document), editor_(view) {}

    int lineCount() const override;
    std::string line(int i) const override;
    void replaceLine(int i, const std::string& text) override;
    void beginUpdate() override;
    void endUpdate() override;
    int selectionStart() const override;
    int selectionLength() const override;
    int caretPosition() const override;
    void setCaret(int position) override;
    void setSelectionLength(int n) override;
    void replaceSelection(const std::string& text) override;
    int lineStart(int i) const override;
    int lineOfChar(int position) const override;
    std::string wholeText() const override;

private:
    int endPosition() const;

    Document& document_;
    QPlainTextEdit& editor_;
    QTextCursor updateCursor_;
    int updateDepth_ = 0;
};

} // namespace drova
