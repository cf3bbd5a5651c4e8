#pragma once

#include "core/tags/TagTable.h"

#include <string>

namespace drova {

class EditorSurface;
struct CaretRecord;

enum class TagOutcome {
    Inserted,
    IgnoredWhileSelected, // a single tag with text selected: nothing, silently
    NotAtLineStart        // a line-start tag in mid-line: the user is told
};

// Puts a tag into the document at the selection: a paired tag before its first
// and after its last character (at the caret when nothing is selected), other
// tags at the selection's start. The caret ends after the last tag inserted,
// with nothing selected. All edits of one call are one undo step.
TagOutcome insertTag(EditorSurface& editor, CaretRecord& caret, const std::string& tag,
                     TagKind kind);

// Puts text into line CurLine after CurColumn characters (at the line's end when
// it is shorter), leaves the caret after it and records the new caret position.
void insertAtCursor(EditorSurface& editor, CaretRecord& caret, const std::string& text);

} // namespace drova
