#pragma once

class QTextCursor;

namespace drova {

// Selects the word the spelling checks at the cursor's place, as the
// highlighter marks it (never a tag's letter with it: "#Uwrongg" checks
// "wrongg"); nothing when the place is in no such word.
void selectCheckedWord(QTextCursor& cursor);

} // namespace drova
