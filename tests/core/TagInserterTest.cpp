/*
 * Runs tag insertion on an in-memory document and checks the text, the caret and the outcome
 * reported. Each test builds its own MemorySurface and CaretRecord and hands both to the inserter,
 * which edits the first and notes the caret's line and column in the second. The shared table
 * covers the outcomes, and the tests after it look at what the record holds and how it is used.
 */
#include "TagCases.h"

#include "core/document/CaretRecord.h"
#include "core/document/MemorySurface.h"
#include "core/tags/TagInserter.h"
#include "core/tags/TagTable.h"

#include <gtest/gtest.h>

namespace {

using namespace drova;
using drova::test::Expect;

// The first item with this name wins, whichever menu it is in. An unknown name throws, so a
// misspelt table row fails the test instead of trying some other tag.
const TagMenuItem& item(const std::string& name) {
    for (const auto& menu : tagMenus())
        for (const auto& i : menu.items)
            if (name == i.name)
                return i;
    throw std::logic_error(name);
}

TEST(InsertTag, PlacesTagsAtTheSelectionAsTheTableSays) {
    for (const auto& c : drova::test::tagCases()) {
        MemorySurface doc(c.text);
        CaretRecord state;
        doc.select(c.anchor, c.caret);
        const TagOutcome outcome = insertTag(doc, state, item(c.item).tag, item(c.item).kind);
        const TagOutcome expected = c.outcome == Expect::Inserted ? TagOutcome::Inserted
                                    : c.outcome == Expect::Ignored
                                        ? TagOutcome::IgnoredWhileSelected
                                        : TagOutcome::NotAtLineStart;
        EXPECT_EQ(outcome, expected) << c.what;
        EXPECT_EQ(doc.wholeText(), c.after) << c.what;
        if (c.outcome == Expect::Inserted) {
            EXPECT_EQ(doc.caretPosition(), c.caretAfter) << c.what;
            EXPECT_EQ(doc.selectionLength(), 0) << c.what;
            EXPECT_EQ(doc.updateDepth(), 0) << c.what;
        } else {
            // Equal text alone would not show that a refusal left the document untouched, so the
            // changes are counted too.
            EXPECT_EQ(doc.changeCount(), 0) << c.what;
        }
    }
}

TEST(InsertTag, CenterThenMarginIsRefusedBecauseTheCaretMoved) {
    MemorySurface doc("title");
    CaretRecord state;
    EXPECT_EQ(insertTag(doc, state, "&C", tkLineStart), TagOutcome::Inserted);
    EXPECT_EQ(state.column, 2);
    EXPECT_EQ(insertTag(doc, state, "&,", tkLineStart), TagOutcome::NotAtLineStart);
    EXPECT_EQ(doc.wholeText(), "&Ctitle");
}

TEST(InsertTag, RecordsTheCaretAfterTheClosingTag) {
    MemorySurface doc("one\ntwo\nthree");
    CaretRecord state;
    doc.select(6, 9); // "o\nt"
    insertTag(doc, state, "#U", tkPaired);
    EXPECT_EQ(state.line, 2);
    EXPECT_EQ(state.column, 3);
}

TEST(insertAtCursor, GoesToTheLineEndWhenTheColumnIsBeyondIt) {
    MemorySurface doc("ab\ncd");
    CaretRecord state;
    state.line = 0;
    state.column = 10;
    // Column 10 is cut back to 2, the end of "ab", and does not run on into "cd". The two
    // characters of the tag then put the caret at 4.
    insertAtCursor(doc, state, "#W");
    EXPECT_EQ(doc.wholeText(), "ab#W\ncd");
    EXPECT_EQ(doc.caretPosition(), 4);
}

} // namespace
