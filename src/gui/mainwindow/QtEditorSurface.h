#pragma once

#include "core/document/EditorSurface.h"

#include <QTextCursor>

class QPlainTextEdit;

namespace drova {

// The editor surface over the window's QPlainTextEdit. Characters are the calculator's (CalcText);
// one the 8-bit set lacks reads as '?', but replaceLine() only edits the part
// of a line that changed, so such characters elsewhere in the line are kept.
class QtEditorSurface : public EditorSurface {
public:
    explicit QtEditorSurface(QPlainTextEdit& editor) : editor_(editor) {}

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

    QPlainTextEdit& editor_;
    QTextCursor updateCursor_;
    int updateDepth_ = 0;
};

} // namespace drova
