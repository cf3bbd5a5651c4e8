#pragma once

#include <QTextBlock>
#include <QTextDocument>

namespace drova {

// The lines a pane works on in a text too large to take whole at every key
// (a book of megabytes): those around the caret's, about `budget`
// characters in all. `whole` when the text is within the budget.
struct LineWindow {
    int first = 0; // block numbers, both included
    int last = 0;
    bool whole = true;
};

inline LineWindow linesAroundCaret(const QTextDocument& document, int caretBlock, int budget) {
    LineWindow window{0, document.blockCount() - 1, true};
    if (document.characterCount() <= budget)
        return window;
    window.whole = false;
    QTextBlock before = document.findBlockByNumber(caretBlock);
    if (!before.isValid())
        before = document.lastBlock();
    QTextBlock after = before;
    int usedBefore = 0, usedAfter = before.length();
    // Half before the caret's line, half after; what one side lacks goes to the other.
    while (usedBefore + usedAfter < budget) {
        const bool canBack = before.previous().isValid(), canOn = after.next().isValid();
        if (!canBack && !canOn)
            break;
        if (canBack && (usedBefore <= usedAfter || !canOn)) {
            before = before.previous();
            usedBefore += before.length();
        } else {
            after = after.next();
            usedAfter += after.length();
        }
    }
    window.first = before.blockNumber();
    window.last = after.blockNumber();
    return window;
}

} // namespace drova
