/*
 * Turns plain text into a book by going over its lines twice. The text is first cut into views of
 * the caller's bytes, and marker lines, where found, narrow the range to the book's own text. A
 * first pass over that range measures its usual indent and checks whether lone numerals count up.
 * The second gathers the lines between blank ones into paragraphs and hands each to the builder as
 * a chapter, a scene break, kept lines or joined prose. The measuring must come first, since that
 * choice depends on both results.
 */
#include "core/book/PlainTextBook.h"

#include "core/book/BookBuilder.h"
#include "core/charset/CalcCharset.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <regex>
#include <vector>

namespace drova {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Narrows the view without copying, so the result lives only as long as the text behind s. A line
// of blanks alone comes back empty, which is how the callers know a blank line.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // The loop runs while at <= size, so what follows the last line feed is a line even when
    // empty: "a\n" gives "a" and "", and an empty text gives one empty line.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// The rules for a chapter heading, matched against the whole line (trimmed,
// any case). Numbers in digits, roman numerals or words.
const std::array<std::regex, 4>& chapterRules() {
    static const std::string number =
        "([0-9]+|[ivxlcdm]+\\.?|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|"
        "thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen|twenty[- a-z]*|"
        "thirty[- a-z]*|forty[- a-z]*|fifty[- a-z]*|the [a-z]+)";
    // Static, so the expressions are compiled once. The lookahead in the second rule asks for at
    // least one numeral letter: every later piece of that pattern may be empty, and a lone "."
    // would match without it.
    static const std::array<std::regex, 4> rules = {
        // "Chapter 12", "CHAPTER I.", "Chapter the First", "Part Two: The Return"
        std::regex("(chapter|part|book|volume|section|act|canto)\\s+" + number +
                       "\\s*[.:]?(\\s*[-:.\u2014]?\\s+.{1,60})?",
                   std::regex::icase),
        // A roman numeral or a number alone: "IV.", "12"
        std::regex("((?=[mdclxvi])m*(c[md]|d?c{0,3})(x[cl]|l?x{0,3})(i[xv]|v?i{0,3})|[0-9]{1,3})"
                   "\\s*\\.?",
                   std::regex::icase),
        // "Prologue", "Epilogue", "Preface", "Introduction"...
        std::regex("(prologue|epilogue|preface|foreword|introduction|afterword|conclusion|"
                   "appendix|interlude)(\\s*[.:]?(\\s+.{1,60})?)?",
                   std::regex::icase),
        // "CHAPITRE 3", "Chapitre premier" (French books)
        std::regex("(chapitre|partie|livre)\\s+([0-9]+|[ivxlcdm]+|premier|premi\u00e8re|[a-z]+)"
                   "\\s*[.:]?",
                   std::regex::icase),
    };
    return rules;
}

struct GutenbergBounds {
    std::size_t first = 0; // first line of the book's own text
    std::size_t end = 0;   // one past its last
    std::string title;
    std::string author;
};

bool startsWithAny(std::string_view line, std::initializer_list<const char*> starts) {
    const std::string l = lower(trimmed(line));
    return std::any_of(starts.begin(), starts.end(),
                       [&](const char* s) { return l.rfind(s, 0) == 0; });
}

// Without a start marker the bounds stay at the whole text and no title or author is looked for.
// Without an end marker the book runs to the last line.
GutenbergBounds gutenbergBounds(const std::vector<std::string_view>& lines) {
    GutenbergBounds b{0, lines.size(), {}, {}};
    std::size_t start = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (startsWithAny(lines[i], {"*** start of", "***start of", "*end*the small print"})) {
            start = i;
            break;
        }
    }
    if (start == lines.size())
        return b; // not a Gutenberg file: the whole text is the book
    // Only the lines above the marker are searched, so a "Title:" inside the book is not taken;
    // the first one with a value wins.
    for (std::size_t i = 0; i < start; ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (startsWithAny(line, {"title:"}) && b.title.empty())
            b.title = std::string(trimmed(line.substr(6)));
        if (startsWithAny(line, {"author:"}) && b.author.empty())
            b.author = std::string(trimmed(line.substr(7)));
    }
    b.first = start + 1;
    for (std::size_t i = b.first; i < lines.size(); ++i)
        if (startsWithAny(lines[i], {"*** end of", "***end of", "end of the project gutenberg",
                                     "end of project gutenberg"})) {
            b.end = i;
            break;
        }
    return b;
}

bool isSceneBreak(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty() || t.size() > 20)
        return false;
    return std::all_of(t.begin(), t.end(),
                       [](char c) { return c == '*' || c == ' ' || c == '#'; }) ||
           t == "~" || std::all_of(t.begin(), t.end(), [](char c) { return c == '-' || c == ' '; });
}

// Text with _emphasis_: underscores around words mark the span.
void addWithEmphasis(BookBuilder& builder, std::string_view text) {
    // The text goes out in pieces, each ending at an underscore that switches the state and is
    // itself dropped: "_a_ b" adds an empty piece, then "a" with emphasis, then " b" without.
    bool emphasis = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_')
            continue;
        const bool opens = !emphasis && i + 1 < text.size() && text[i + 1] != ' ' &&
                           (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])));
        const bool closes =
            emphasis && i > 0 && text[i - 1] != ' ' &&
            (i + 1 == text.size() || !std::isalnum(static_cast<unsigned char>(text[i + 1])));
        if (!opens && !closes)
            continue;
        if (opens && text.find('_', i + 1) == std::string_view::npos)
            continue; // a lone underscore is text
        builder.addText(text.substr(from, i - from), emphasis, false);
        emphasis = !emphasis;
        from = i + 1;
    }
    builder.addText(text.substr(from), emphasis, false);
}

} // namespace

namespace {

// A heading's line as the rules read it: no-break spaces (as in "Chapter
// 1.\u00A0Title") are spaces.
std::string headingText(std::string_view line) {
    std::string t(trimmed(line));
    for (std::size_t at; (at = t.find("\xC2\xA0")) != std::string::npos;)
        t.replace(at, 2, " ");
    return t;
}

// The value of a numeral standing alone ("12", "IV."), or nothing.
std::optional<int> loneNumeral(std::string_view line) {
    std::string t = lower(headingText(line));
    if (t.ends_with('.'))
        t.pop_back();
    // The limit of 8 characters keeps std::stoi within int: the largest value is 99999999.
    if (t.empty() || t.size() > 8)
        return std::nullopt;
    if (std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(t);
    static const std::map<char, int> roman = {{'i', 1},   {'v', 5},   {'x', 10},  {'l', 50},
                                              {'c', 100}, {'d', 500}, {'m', 1000}};
    int value = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto it = roman.find(t[i]);
        if (it == roman.end())
            return std::nullopt;
        const auto next = i + 1 < t.size() ? roman.find(t[i + 1]) : roman.end();
        // A smaller letter before a larger one is taken off: "iv" is -1 + 5 = 4. The order of the
        // letters is not checked, so a word such as "mix" has a value too (1000 - 1 + 10 = 1009).
        value += next != roman.end() && next->second > it->second ? -it->second : it->second;
    }
    return value;
}

// A line under a heading that underlines it: "=====" or "-----".
bool isUnderline(std::string_view line) {
    const std::string_view t = trimmed(line);
    return t.size() >= 3 && (std::all_of(t.begin(), t.end(), [](char c) { return c == '='; }) ||
                             std::all_of(t.begin(), t.end(), [](char c) { return c == '-'; }));
}

// A verse or an item of a numbered list: an indented line that starts with
// its number ("  1 In the beginning").
bool startsWithNumber(std::string_view line) {
    // Trimmed first, so the indent is not required here. At most 4 digits are read and a space or
    // a point must follow: "12345 x" fails on its fifth digit, and "1984" alone because nothing
    // follows it.
    const std::string_view t = trimmed(line);
    std::size_t digits = 0;
    while (digits < t.size() && digits < 4 && t[digits] >= '0' && t[digits] <= '9')
        ++digits;
    return digits > 0 && digits < t.size() && (t[digits] == ' ' || t[digits] == '.');
}

std::size_t indentOf(std::string_view line) {
    std::size_t n = 0;
    for (const char c : line) {
        if (c == ' ')
            ++n;
        else if (c == '\t')
            n += 4;
        else
            break;
    }
    return n;
}

} // namespace

bool isChapterHeading(std::string_view line) {
    const std::string t = headingText(line);
    if (t.empty() || t.size() > 80)
        return false;
    return std::any_of(chapterRules().begin(), chapterRules().end(),
                       [&](const std::regex& rule) { return std::regex_match(t, rule); });
}

Book readPlainTextBook(std::string_view utf8, std::string_view fallbackTitle) {
    const std::vector<std::string_view> lines = linesOf(utf8);
    const GutenbergBounds bounds = gutenbergBounds(lines);
    BookBuilder builder;
    builder.setTitle(bounds.title.empty() ? fallbackTitle : bounds.title);
    builder.setAuthor(bounds.author);
    // The book's shape, from all of its lines: its usual indent (a book set
    // in from the margin is no verse), and whether numerals alone on a line
    // count up as chapters do (a glossary's "vi", "X" or "404" do not).
    std::map<std::size_t, std::size_t> indents;
    std::vector<int> numerals;
    for (std::size_t i = bounds.first; i < bounds.end; ++i) {
        // Blank lines would otherwise be counted as lines of indent 0 and could outvote the text's
        // real indent.
        if (trimmed(lines[i]).empty())
            continue;
        ++indents[indentOf(lines[i])];
        // The ends of the range count as blank lines, so neither a marker line nor an index
        // outside the text is read.
        const bool alone = (i == bounds.first || trimmed(lines[i - 1]).empty()) &&
                           (i + 1 == bounds.end || trimmed(lines[i + 1]).empty());
        if (alone)
            if (const auto n = loneNumeral(lines[i]))
                numerals.push_back(*n);
    }
    // The commonest indent. The map is in ascending order and max_element keeps the first of
    // equals, so a tie goes to the smaller indent.
    const std::size_t usualIndent =
        indents.empty() ? 0
                        : std::max_element(indents.begin(), indents.end(), [](auto& a, auto& b) {
                              return a.second < b.second;
                          })->first;
    std::size_t counting = 0;
    for (std::size_t k = 0; k < numerals.size(); ++k)
        counting += numerals[k] == (k == 0 ? 1 : numerals[k - 1] + 1);
    // Four in five must count up: 1, 2, 3, 4, 404 has 4 of 5, and 20 >= 20 passes. 1, 2, 404, 3, 4
    // has only 3, as the stray also spoils the numeral after it, and 15 >= 20 fails.
    const bool numeralsAreChapters = !numerals.empty() && counting * 5 >= numerals.size() * 4;
    // loneNumeral is tested for having a value, not for the value itself, so "0" is a numeral too.
    // A heading with a word, such as "Chapter 12", gives none and passes either way.
    const auto heading = [&](std::string_view line) {
        return isChapterHeading(line) && (numeralsAreChapters || !loneNumeral(line));
    };
    // Paragraphs: runs of lines between blank lines.
    std::vector<std::string_view> paragraph;
    // The first case that fits decides, so the order matters: an indented heading or scene break
    // would be taken as verse if the test for indented lines came before theirs.
    const auto flush = [&] {
        if (paragraph.empty())
            return;
        const bool twoLines = paragraph.size() == 2;
        if (paragraph.size() == 1 && heading(paragraph[0])) {
            builder.startChapter(headingText(paragraph[0]));
        } else if (twoLines && isUnderline(paragraph[1]) && trimmed(paragraph[0]).size() <= 80) {
            builder.startChapter(headingText(paragraph[0])); // "Title" over "====="
        } else if (twoLines && heading(paragraph[0]) && !loneNumeral(paragraph[0]) &&
                   trimmed(paragraph[1]).size() <= 60) {
            // "CHAPTER II." with its title on the next line
            builder.startChapter(headingText(paragraph[0]) + " " + headingText(paragraph[1]));
        } else if (paragraph.size() == 1 && isSceneBreak(paragraph[0])) {
            builder.addSceneBreak();
        } else if (std::all_of(paragraph.begin(), paragraph.end(),
                               [&](std::string_view l) { return indentOf(l) > usualIndent; }) ||
                   (paragraph.size() > 1 &&
                    std::all_of(paragraph.begin(), paragraph.end(), startsWithNumber))) {
            // Verse, letters, numbered verses: each line kept.
            for (const std::string_view line : paragraph) {
                builder.startBlock(BlockKind::Paragraph);
                addWithEmphasis(builder, trimmed(line));
            }
        } else {
            // A paragraph with only its first line set in comes here, since verse needs every line
            // past the usual indent.
            builder.startBlock(BlockKind::Paragraph);
            for (const std::string_view line : paragraph) {
                addWithEmphasis(builder, trimmed(line));
                // The line breaks were cut off, so without this space the last word of a line
                // would run into the first of the next.
                builder.addText(" ", false, false);
            }
        }
        builder.endBlock();
        paragraph.clear();
    };
    for (std::size_t i = bounds.first; i < bounds.end; ++i) {
        if (trimmed(lines[i]).empty())
            flush();
        else
            paragraph.push_back(lines[i]);
    }
    // The last paragraph may have no blank line after it; with nothing gathered, flush returns at
    // once.
    flush();
    return builder.take();
}

} // namespace drova
