// The one reading of a line's tags, and the readers that take it: the
// problem finder and the spelling filter see the tags where the tokens are.
#include "core/grammar/TagTokens.h"
#include "core/tags/SpellWords.h"
#include "core/tags/TextProblems.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using drova::TagToken;
using drova::TokenKind;

// The tokens as "kind:text" pieces, for a readable table.
std::string shown(std::string_view line) {
    std::string out;
    for (const TagToken& t : drova::tagTokens(line)) {
        static const char* const names[] = {"text",      "toggle", "start", "picture",
                                            "misplaced", "notag",  "cut"};
        out += (out.empty() ? "" : " ") + std::string(names[static_cast<int>(t.kind)]) + ":" +
               std::string(line.substr(t.start, t.length));
        if (t.kind == TokenKind::Picture)
            out += "[" + std::string(t.path) + "]";
    }
    return out;
}

TEST(TagTokens, ReadALineAsTheCalculatorDoes) {
    const struct {
        const char* line;
        const char* tokens;
    } cases[] = {
        {"", ""},
        {"   \t ", ""},
        {"plain words", "text:plain words"},
        {"&C#3Title#3", "start:&C toggle:#3 text:Title toggle:#3"},
        {"  &L&,indented  ", "start:&L start:&, text:indented"},
        // a blank ends the line's start: "&C" after it is shown as text
        {"&L &C centred", "start:&L text:  misplaced:&C text: centred"},
        {"x&C", "text:x misplaced:&C"},
        {"#Uwrongg#U", "toggle:#U text:wrongg toggle:#U"},
        {"##U#x", "notag:# toggle:#U notag:# text:x"},
        {"end #", "text:end  cut:#"},
        {"end &  ", "text:end  cut:&"},
        {"&Pmain\\logo after", "picture:&Pmain\\logo [main\\logo] text:after"},
        {"&Plogo", "picture:&Plogo[logo]"},
        {"&P", "picture:&P[]"},
        {"#Wwrap#W &-", "toggle:#W text:wrap toggle:#W text:  misplaced:&-"},
        {"&-&=#1small", "start:&- start:&= toggle:#1 text:small"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.line), c.tokens) << '"' << c.line << '"';
}

// Random lines of tag characters, letters and blanks.
std::vector<std::string> randomLines(int count) {
    std::mt19937 random(20270102);
    const std::string alphabet = "#&&##UWCLP123-=,.\\ \tabcé'x9";
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 24);
        for (int j = 0; j < length; ++j)
            line += alphabet[random() % alphabet.size()];
        lines.push_back(line);
    }
    return lines;
}

TEST(TagTokens, CoverTheTrimmedLineInOrderAndTheReadersAgreeWithThem) {
    for (const std::string& line : randomLines(20000)) {
        SCOPED_TRACE('"' + line + '"');
        const auto tokens = drova::tagTokens(line);
        const std::string_view trimmed = drova::trimForCalculator(line);
        std::size_t at =
            trimmed.empty() ? 0 : static_cast<std::size_t>(trimmed.data() - line.data());
        std::vector<TokenKind> kindOf(line.size(), TokenKind::Text);
        std::vector<bool> covered(line.size(), false);
        for (const TagToken& t : tokens) {
            ASSERT_EQ(t.start, at);
            ASSERT_GT(t.length, 0u);
            for (std::size_t i = t.start; i < t.start + t.length; ++i) {
                kindOf[i] = t.kind;
                covered[i] = true;
            }
            at += t.length;
        }
        if (!trimmed.empty()) {
            ASSERT_EQ(at, static_cast<std::size_t>(trimmed.data() - line.data()) + trimmed.size());
        }

        // Every tag-shaped problem stands where a token says the calculator
        // shows a "#" or "&" as text, and every such token has its problem
        // but one before a space, which is plainly text.
        std::vector<std::size_t> shownTags, problemsAt;
        for (const TagToken& t : tokens) {
            const bool beforeSpace = t.start + 1 < line.size() && line[t.start + 1] == ' ';
            if ((t.kind == TokenKind::NotATag && !beforeSpace) || t.kind == TokenKind::CutShort ||
                t.kind == TokenKind::Misplaced)
                shownTags.push_back(t.start);
        }
        for (const auto& p : drova::findProblems({line}))
            if (p.message.find("opened here") == std::string::npos &&
                p.message.find("picture") == std::string::npos)
                problemsAt.push_back(static_cast<std::size_t>(p.column));
        EXPECT_EQ(problemsAt, shownTags);

        // Words to spell lie in text only, never in a tag or a picture's path.
        for (const auto& w : drova::wordsToCheck(line))
            for (std::size_t i = w.start; i < w.start + w.length; ++i) {
                ASSERT_TRUE(covered[i]);
                EXPECT_EQ(kindOf[i], TokenKind::Text) << "word at " << w.start;
            }
    }
}

} // namespace
