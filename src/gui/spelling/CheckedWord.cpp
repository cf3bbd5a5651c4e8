/*
 * Finds the checked word at a cursor by converting its line to calculator bytes, splitting those
 * into words and mapping their byte offsets back to QString positions through calcBytePlaces.
 */
#include "gui/spelling/CheckedWord.h"

#include "core/tags/SpellWords.h"
#include "gui/shared/CalcText.h"

#include <QTextBlock>
#include <QTextCursor>

namespace drova {

void selectCheckedWord(QTextCursor& cursor) {
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int place = cursor.positionInBlock();
    const std::vector<int> at = calcBytePlaces(text);
    cursor.clearSelection();
    for (const WordSpan& w : wordsToCheck(toCalcBytes(text))) {
        const int start = at[w.start], end = at[w.start + w.length];
        // Both ends count, so a cursor just after the last letter still selects the word; with no
        // match the cursor stays without a selection.
        if (place >= start && place <= end) {
            cursor.setPosition(block.position() + start);
            cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
            return;
        }
    }
}

} // namespace drova
