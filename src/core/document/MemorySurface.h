#pragma once

#include "core/document/EditorSurface.h"

#include <string>
#include <string_view>
#include <vector>

namespace drova {

// An editor surface over a text held in memory, for the command-line exporter
// and for testing the document logic without a window.
class MemorySurface : public EditorSurface {
public:
    MemorySurface() = default;
    // Takes the bytes of a file: any of CR LF, LF, CR ends a line.
    explicit MemorySurface(std::string_view bytes);

    int lineCount() const override;
    std::string line(int i) const override;
    void replaceLine(int i, const std::string& text) override;
    void beginUpdate() override { ++updateDepth_; }
    void endUpdate() override { --updateDepth_; }
    int selectionStart() const override;
    int selectionLength() const override;
    int caretPosition() const override { return caret_; }
    void setCaret(int position) override;
    void setSelectionLength(int n) override;
    void replaceSelection(const std::string& text) override;
    int lineStart(int i) const override;
    int lineOfChar(int position) const override;
    std::string wholeText() const override { return text_; }

    // Selects from anchor to caret, as a mouse drag or Shift+arrows would.
    void select(int anchor, int caret);
    int changeCount() const { return changes_; }
    int updateDepth() const { return updateDepth_; }

private:
    int physicalLines() const { return static_cast<int>(starts_.size()); }
    int lineEnd(int i) const;
    int clamp(int position) const;
    void indexLines();

    std::string text_;
    std::vector<int> starts_{0};
    int anchor_ = 0;
    int caret_ = 0;
    int changes_ = 0;
    int updateDepth_ = 0;
};

} // namespace drova
