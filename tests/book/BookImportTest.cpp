// Books in: each reader into the book model, the model to a calculator text,
// the characters, and the bad books refused with their reason.
#include "EpubMaker.h"
#include "ImportError.h"
#include "TempDir.h"

#include "core/book/BookCharacters.h"
#include "core/book/BookImport.h"
#include "core/book/EpubBook.h"
#include "core/book/HtmlBook.h"
#include "core/book/MarkdownBook.h"
#include "core/book/PlainTextBook.h"
#include "core/charset/CalcCharset.h"
#include "core/grammar/TagTokens.h"
#include "core/tags/TextProblems.h"

#include "core/export/SplitText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace drova;
using drova::test::importError;
using drova::test::TempDir;
using drova::test::writeBytes;
using drova::test::writeZip;

// Encodes straight through the charset, with none of the fallbacks of CalcCharacters, so an
// expected value built here does not depend on the class under test. The decoded result is
// dereferenced without a test: pass it valid UTF-8.
std::string calc(std::string_view utf8) {
    return encodeCalc(*decodeUtf8(utf8)).bytes;
}

// What the calculator shows of a line: the characters of its text tokens.
std::string shown(const std::string& line) {
    // Tokens are taken in the order of the line and those that are no text are passed over, so
    // "#3One#3" comes out as "One" and a sign written as text stays.
    std::string out;
    forEachTagToken(line, [&](const TagToken& t) {
        if (shownAsText(t.kind))
            out += line.substr(t.start, t.length);
    });
    return out;
}

// A book's text as the writer turns it into calculator characters.
std::string calcOf(std::string_view utf8) {
    // A fresh converter and report for each call, the report thrown away: just the bytes matter to
    // the callers, who build their expected text with it.
    CalcCharacters chars;
    CharReport report;
    return chars.toCalc(utf8, report);
}

// Works on its own copy. A comparison made through it cannot see a space added, lost or turned
// into a line break, but it still sees a changed, missing or misplaced character.
std::string withoutSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}

TEST(PlainTextBook, AGutenbergFileLosesItsLicenceAndKeepsItsChapters) {
    // The header above the START marker gives title and author, the lines between the markers give
    // the chapters, and the licence after END must leave no block behind. Lines end in CR LF, so
    // both bytes have to go when lines are joined.
    const std::string text = "The Project Gutenberg eBook of Tales\r\n\r\nTitle: Tales\r\n"
                             "Author: A. Writer\r\n\r\n*** START OF THE PROJECT GUTENBERG EBOOK "
                             "TALES ***\r\n\r\nCHAPTER I.\r\n\r\nIt was a dark\r\nand _stormy_ "
                             "night.\r\n\r\nThen it rained.\r\n\r\n* * *\r\n\r\nMorning.\r\n\r\n"
                             "Chapter 2\r\n\r\n    A line of verse\r\n    and another\r\n\r\n"
                             "*** END OF THE PROJECT GUTENBERG EBOOK TALES ***\r\nThe licence.\r\n";
    // The name passed in is "tales" in small letters, so the "Tales" expected next can come from
    // the Title line but not from this fallback.
    const Book book = readPlainTextBook(text, "tales");
    EXPECT_EQ(book.title, "Tales");
    EXPECT_EQ(book.author, "A. Writer");
    ASSERT_EQ(book.chapters.size(), 2u);
    EXPECT_EQ(book.chapters[0].title, "CHAPTER I.");
    const auto& blocks = book.chapters[0].blocks;
    // Four blocks: the stormy night, "Then it rained.", the scene break made of three stars, and
    // "Morning."
    ASSERT_EQ(blocks.size(), 4u);
    // The underscores cut the paragraph in three and are gone from the text, while the line break
    // after "dark" has become one space inside the first span.
    ASSERT_EQ(blocks[0].spans.size(), 3u);
    EXPECT_EQ(blocks[0].spans[0].text, "It was a dark and ");
    EXPECT_EQ(blocks[0].spans[1].text, "stormy");
    EXPECT_TRUE(blocks[0].spans[1].emphasis);
    EXPECT_EQ(blocks[0].spans[2].text, " night.");
    EXPECT_EQ(blocks[2].kind, BlockKind::SceneBreak);
    EXPECT_EQ(book.chapters[1].title, "Chapter 2");
    // The two lines set in by four spaces are not joined as the prose above was: each is a block,
    // with its indent removed.
    ASSERT_EQ(book.chapters[1].blocks.size(), 2u) << "verse keeps its lines";
    EXPECT_EQ(book.chapters[1].blocks[1].spans[0].text, "and another");
}

TEST(PlainTextBook, ChapterHeadingsCaseByCase) {
    // The opening word alone does not decide: "PART TWO" is a heading and "Part of the crowd" is
    // not. Nor do the letters alone: "Did." is spelled with Roman digits but forms no numeral. The
    // long last line shows that a sentence may begin with "Chapter".
    const std::pair<const char*, bool> cases[] = {
        {"CHAPTER I", true},
        {"Chapter 12", true},
        {"CHAPTER XIV.", true},
        {"Chapter the First", true},
        {"PART TWO", true},
        {"Book One", true},
        {"IV.", true},
        {"XII", true},
        {"12", true},
        {"Prologue", true},
        {"EPILOGUE", true},
        {"Chapitre 3", true},
        {"Chapter 3: The Storm", true},
        {"It was late.", false},
        {"I", true},
        {"Did.", false},
        {"Part of the crowd", false},
        {"", false},
        {"Chapter and verse were quoted at length by all of them, again and again", false},
    };
    // The line is judged by itself here, without its neighbours. A lone "12" passes, though the
    // reader may still decide from the rest of the book that such a line is no chapter, as the
    // glossary in the next test shows.
    for (const auto& [line, heading] : cases)
        EXPECT_EQ(isChapterHeading(line), heading) << line;
}

// Plain-text books by their shape: each case a small book, the chapters it
// has and the paragraphs (blocks) of its last chapter.
TEST(PlainTextBook, ShapesOfRealBooks) {
    const struct {
        const char* shape;
        const char* text;
        // An empty title stands for text under no heading, so a book without headings still has
        // one chapter, not none.
        std::vector<std::string> chapters;
        // For the glossary this is 6: "vi", "X" and "404" are not counting up, so they stay
        // paragraphs beside their three explanations, in one untitled chapter.
        std::size_t lastBlocks;
    } cases[] = {
        {"a no-break space in the heading",
         "Chapter 1.\u00A0The Start\n\nText.\n",
         {"Chapter 1. The Start"},
         1},
        {"a heading underlined",
         "The Storm\n=========\n\nRain.\n\nCalm\n----\n\nSun.\n",
         {"The Storm", "Calm"},
         1},
        {"the title on the line after",
         "CHAPTER II.\nThe Return\n\nHome at last.\n",
         {"CHAPTER II. The Return"},
         1},
        {"a glossary's words are no chapters",
         "vi\n\nAn editor.\n\nX\n\nA window system.\n\n404\n\nNot found.\n",
         {""},
         6},
        {"numerals counting up are chapters",
         "I\n\nOne.\n\nII\n\nTwo.\n\nIII\n\nThree.\n",
         {"I", "II", "III"},
         1},
        {"a book set in from the margin is joined",
         "    It was a dark and stormy\n    night, and the rain\n\n    Then it stopped.\n",
         {""},
         2},
        {"numbered verses keep their lines",
         "Genesis\n=======\n\n1 In the beginning\n2 And the earth\n3 And God said\n",
         {"Genesis"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const Book book = readPlainTextBook(c.text, "");
        // Gathered into one list so that a single comparison checks the number of chapters, their
        // order and their titles, and prints both lists when they differ.
        std::vector<std::string> titles;
        for (const BookChapter& chapter : book.chapters)
            titles.push_back(chapter.title);
        EXPECT_EQ(titles, c.chapters);
        // Must stop the test here: back() on an empty vector is undefined.
        ASSERT_FALSE(book.chapters.empty());
        EXPECT_EQ(book.chapters.back().blocks.size(), c.lastBlocks);
    }
}

TEST(PlainTextBook, TheEncodingIsGuessedAndCanBeForced) {
    EXPECT_EQ(guessBookEncoding("caf\xC3\xA9"), BookEncoding::Utf8);
    EXPECT_EQ(guessBookEncoding("\xEF\xBB\xBFplain"), BookEncoding::Utf8);
    // Bytes 0x93 and 0x94 are curly quotes in Windows-1252 but control codes in Latin-1, so their
    // presence decides between the two. The next case has just 0xE9, which is the same letter in
    // both, and the guess is Latin-1.
    EXPECT_EQ(guessBookEncoding("\x93quoted\x94 caf\xE9"), BookEncoding::Windows1252);
    EXPECT_EQ(guessBookEncoding("caf\xE9"), BookEncoding::Latin1);
    // The literal is cut after \x93 because a hex escape takes as many hex digits as follow, and
    // the "a" would be read as one more. The expected string is cut in the same place to match.
    EXPECT_EQ(textToUtf8("\x93"
                         "a\x94 \x80",
                         BookEncoding::Windows1252),
              "\u201C"
              "a\u201D \u20AC");
    // The byte that was a quote above is now the control character U+0093: a forced encoding is
    // obeyed, even where the guess would have differed.
    EXPECT_EQ(textToUtf8("\x93", BookEncoding::Latin1), "\u0093");
    // The byte order mark is dropped, so it cannot end up as a character of the first line.
    EXPECT_EQ(textToUtf8("\xEF\xBB\xBFok", BookEncoding::Utf8), "ok");
    EXPECT_EQ(bookEncodingNamed("CP1252"), BookEncoding::Windows1252);
    EXPECT_EQ(bookEncodingNamed("iso-8859-1"), BookEncoding::Latin1);
    // An unknown name gives an empty result, not a default encoding, so the caller can tell a
    // wrong name from a real choice.
    EXPECT_FALSE(bookEncodingNamed("ebcdic"));
}

TEST(CalcCharacters, OwnCodesThenTheTableThenTransliterationNeverASilentQuestionMark) {
    // Expected values are calculator bytes, not UTF-8, which is why the first row goes through
    // calc() and others spell bytes such as \xB5. Where a "b" follows \x10 the literal is cut, or
    // the "b" would be taken as a hex digit.
    const struct {
        const char* in;
        std::string out;
    } cases[] = {
        {"caf\u00E9 \u00AB\u00BB", calc("caf\u00E9 \u00AB\u00BB")}, // the calculator's own
        {"\u2026", "\xA0"},                                         // its ellipsis
        {"\u2019\u201C\u201D", "'\"\""},                            // quotes
        {"a\u2014b\u2013c", "a--b-c"},                              // dashes
        {"\u0153uvre \u0152", "oeuvre OE"},                         // ligatures of French
        {"10\u00A0\u20AC", "10 EUR"},                               // no-break space, euro
        {"Oui\u202F!", "Oui !"},                                    // narrow no-break space
        {"co\u00ADop", "coop"},                                     // soft hyphen
        {"\uFB01n", "fin"},                                         // ligature split
        {"\u0416\u0142", "Zl"},                                     // transliterated by ICU
        {"a\U0001F600b", "a\x10"
                         "b"},                     // no such character: the calculator's mark
        {"a\u200Eb\u0301", "ab"},                  // what shows nothing is left out
        {"5 \u03BCs", "5 \xB5s"},                  // micro, never an "m"
        {"x \u2248 y", "x ~ y"},                   // almost equal
        {"a\u2502b\u2500c\u253Cd", "a|b-c+d"},     // box drawing: the lines it draws
        {"10\u207B\u00B3 m\u00B2", "10^-3 m\xB2"}, // a power the calculator lacks, and one it has
        {"H\u2082O", "H_2O"},                      // subscripts
    };
    // One converter serves the whole table, so a conversion must not be upset by those before it.
    // The report is new for each row.
    CalcCharacters chars;
    for (const auto& c : cases) {
        CharReport report;
        EXPECT_EQ(chars.toCalc(c.in, report), c.out) << c.in;
        // No input in the table holds a question mark, so one in the output could only be a
        // character lost without a word. The text is converted a second time by the same
        // converter.
        EXPECT_EQ(chars.toCalc(c.in, report).find('?'), std::string::npos) << c.in;
    }
    CharReport controls;
    // The length 5 is needed: built from the literal alone, the string would end at the NUL and
    // hold just "a". With it the input is a, NUL, b, ESC and DEL, of which the two letters remain.
    EXPECT_EQ(chars.toCalc(std::string("a\0b\x1b\x7f", 5), controls), "ab")
        << "control characters are left out, a NUL above all";
    EXPECT_EQ(controls.changes[0].how, "left out");
    // The sign the editor shows for code 0 is a book's text, never a NUL (a
    // UTF-16 page of a fuzzer's found it).
    CharReport sign;
    EXPECT_EQ(chars.toCalc("a\u2400b", sign).find('\0'), std::string::npos);
    CharReport report;
    // The same quote twice and one character without a counterpart: the report must count per
    // character, hence ": 2" on one line and ": 1" on the other.
    chars.toCalc("\u2019\u2019\U0001F600", report);
    const std::string said = report.describe();
    EXPECT_NE(said.find("U+2019 \u2192 \"'\" (fallback): 2"), std::string::npos) << said;
    // The report is UTF-8 for people to read, so the mark, byte 0x10 in the converted text,
    // appears in it as U+25FE.
    EXPECT_NE(said.find("U+1F600 \u2192 \"\u25FE\" (marked: no such character): 1"),
              std::string::npos)
        << said;
}

// The spans are filled by position: text, then emphasis, then strong. Both flags are bool, so
// swapping the two fields in the struct would still compile and quietly change what this book
// means.
Book smallBook() {
    Book book;
    book.title = "Tales";
    book.author = "A. Writer";
    BookChapter one{"One", {}};
    one.blocks.push_back({BlockKind::Paragraph,
                          {{"Some ", false, false},
                           {"bold", false, true},
                           {" and ", false, false},
                           {"soft", true, false}}});
    one.blocks.push_back({BlockKind::Quote, {{"A quote.", false, false}}});
    // A scene break carries no spans, so the writer must not count on a block having a first one.
    one.blocks.push_back({BlockKind::SceneBreak, {}});
    // No number is given, and the writer then puts a dash before the item.
    one.blocks.push_back({BlockKind::ListItem, {{"an item", false, false}}});
    book.chapters.push_back(one);
    book.chapters.push_back({"Two", {{BlockKind::Paragraph, {{"End.", false, false}}}}});
    return book;
}

TEST(BookText, TheRulesOfTheGuideLineByLine) {
    const BookText text = writeBookText(smallBook());
    const std::vector<std::string> expected = {
        "&C#W#3Tales#3",
        "A. Writer",
        "&=",
        "#3One#3",
        "&LSome #Ubold#U and #Usoft#U",
        "",
        "&,A quote.",
        "&-",
        "&\\- an item",
        "&=",
        "&C#3Two#3",
        "&LEnd.#W",
    };
    EXPECT_EQ(text.lines, expected) << "an empty line ends a paragraph";
    ASSERT_EQ(text.chapters.size(), 2u);
    EXPECT_EQ(text.chapters[1].title, "Two");
    // Counted from 0, and it is the line of the title itself, not of the "&=" at index 9 before
    // it. The split test below hands these same indices to splitText as chapter starts.
    EXPECT_EQ(text.chapters[1].line, 10u);
    EXPECT_TRUE(findProblems(text.lines).empty());
    // Found again in the text, as the window's export finds them.
    const auto found = chaptersOfBookText(text.lines);
    // Stops the test when the counts differ, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(found.size(), text.chapters.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].title, text.chapters[i].title);
        EXPECT_EQ(found[i].line, text.chapters[i].line);
    }
    const BookText inverse = writeBookText(smallBook(), {true});
    EXPECT_EQ(inverse.lines[4], "&LSome #Ibold#I and #Usoft#U");
    BookTextOptions joined;
    // Without the gap the empty line at index 5 is gone, and the quote moves up from index 6 to
    // take its place.
    joined.paragraphGap = false;
    EXPECT_EQ(writeBookText(smallBook(), joined).lines[5], "&,A quote.") << "paragraphs joined";
}

// Any book, written for the calculator and split into parts as its chapters
// ask, passes the check in every part and joins back with every word.
TEST(BookText, AnyBookSplitAndJoinedKeepsEveryWord) {
    // A fixed seed, and plain remainders in place of the library's distributions, whose results
    // differ between implementations. The books are therefore the same on each run, and the round
    // printed by the trace is enough to find a failure again.
    std::mt19937 random(11);
    // Ordinary words mixed with ones that look like tags ("#1", "&C", "&Pfake") and ones that
    // change in conversion, such as the raised power, which becomes "10^-3". Adding or moving a
    // word changes the books that the seed gives.
    const std::vector<std::string> words = {
        "word",           "caf\u00E9", "#1",   "AT&T", "&C",     "na\u00EFve", "\u201Cquoted\u201D",
        "10\u207B\u00B3", "x\u00B2",   "end.", "#U",   "&Pfake", "\u2014"};
    // Holds the generator by reference, so a call moves on the one sequence that the counts and
    // styles below also draw from. Changing the order of the calls changes the books.
    const auto sentence = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += (i ? " " : "") + words[random() % words.size()];
        return s;
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Book book;
        book.title = sentence(3);
        // The expected text is converted in the same way as the writer's, then stripped of spaces.
        // It grows in reading order: book title, then for each chapter its title and its blocks.
        // The book has no author, so none is added.
        std::string expected = withoutSpaces(calcOf(book.title));
        // From 2 to 6 chapters, the count drawn once, before the loop starts.
        for (int c = 0, chapters = 2 + static_cast<int>(random() % 5); c < chapters; ++c) {
            BookChapter chapter{sentence(2), {}};
            expected += withoutSpaces(calcOf(chapter.title));
            // From 20 to 219 blocks, enough text for the size limits below to matter.
            for (int b = 0, blocks = 20 + static_cast<int>(random() % 200); b < blocks; ++b) {
                // A remainder of 0 out of 4 gives a quote, so about one block in four is one.
                const BlockKind kind = random() % 4 ? BlockKind::Paragraph : BlockKind::Quote;
                // A block has one span of 5 to 64 words, in emphasis about one time in three.
                // Braces evaluate their parts from left to right, so the words are drawn before
                // the style and the sequence stays fixed.
                BookBlock block{
                    kind,
                    {{sentence(5 + static_cast<int>(random() % 60)), random() % 3 == 0, false}}};
                // Has to come before the push_back: once the block is moved from, its text can no
                // longer be relied on.
                expected += withoutSpaces(calcOf(block.spans[0].text));
                chapter.blocks.push_back(std::move(block));
            }
            book.chapters.push_back(std::move(chapter));
        }
        const BookText text = writeBookText(book);
        std::vector<std::size_t> starts;
        for (const ChapterStart& chapter : text.chapters)
            starts.push_back(chapter.line);
        // The limit rises with the round, from 2000 to 9700 in steps of 700, so the cuts fall in
        // different places as well as in different books.
        const auto parts =
            splitText(text.lines, {.limit = 2000 + static_cast<std::size_t>(round) * 700,
                                   .screen = {},
                                   .pictures = {},
                                   .chapterStarts = starts});
        std::vector<std::vector<std::string>> partLines;
        for (const TextPart& part : parts) {
            // The part is stored first and then checked through back(), so the size printed in a
            // failure is the number of the part counted from 1.
            partLines.push_back(part.lines.all());
            // ADD_FAILURE does not stop the test, so one run lists the problems of the parts and
            // still goes on to the joining.
            for (const TextProblem& p : findProblems(partLines.back()))
                ADD_FAILURE() << "part " << partLines.size() << ": " << p.message;
        }
        const auto joined = joinParts(partLines);
        // The result is dereferenced in the loop below, so a failed join has to end the test here.
        ASSERT_TRUE(joined);
        std::string actual;
        for (const std::string& line : *joined)
            actual += withoutSpaces(shown(line));
        // One comparison over the whole book finds a word lost, doubled or out of place. It also
        // means that anything the split adds as visible text to a part must be gone again after
        // the join.
        EXPECT_EQ(actual, expected);
    }
}

TEST(BookText, SignsOfTheBookAreShownAsTextAndNoProblemIsFound) {
    const char* tricky[] = {"Tom & Jerry",        "#1 bestseller",  "AT&T and C#",
                            "&Pfake path",        "&C not centred", "ends with #",
                            "## and && and #U#U", "& alone",        "#"};
    for (const char* t : tricky) {
        Book book;
        book.chapters.push_back({"",
                                 {{BlockKind::Paragraph, {{t, false, false}}},
                                  {BlockKind::Paragraph, {{t, true, false}}}}});
        const BookText text = writeBookText(book);
        EXPECT_TRUE(findProblems(text.lines).empty()) << t << ": " << text.lines[0];
        // Checked by itself because the comparison below strips spaces and would not notice one
        // doubled beside a sign.
        EXPECT_EQ(text.lines[0].find("  "), std::string::npos) << "no space doubled: " << t;
        for (const std::size_t i : {0u, 2u})
            EXPECT_EQ(withoutSpaces(shown(text.lines[i])), withoutSpaces(t)) << t;
    }
    // A character left out after a sign leaves it last on its line.
    Book dropped;
    // U+200E shows nothing and is left out in conversion, so a sign that had something after it in
    // the book is the last thing shown on its line. The writer has to judge by the converted text,
    // not by the book's.
    dropped.chapters.push_back({"", {{BlockKind::Paragraph, {{"a sign & \u200E", false, false}}}}});
    const BookText end = writeBookText(dropped);
    EXPECT_TRUE(findProblems(end.lines).empty()) << end.lines[0];
    EXPECT_EQ(withoutSpaces(shown(end.lines[0])), "asign&") << end.lines[0];
    // And so for any mix of them.
    std::mt19937 random(7);
    // The two signs that begin tags, letters and digits that may follow them, and a space: short
    // random strings of these often form something that looks like a tag.
    const std::string alphabet = "#&UPC1W= x";
    for (int round = 0; round < 500; ++round) {
        std::string t;
        for (int i = 0, n = static_cast<int>(random() % 12) + 1; i < n; ++i)
            t += alphabet[random() % alphabet.size()];
        Book book;
        // The mix is used as chapter title and as paragraph, in emphasis on even rounds. The check
        // for problems covers both lines; the comparison of text looks at the paragraph, which is
        // the last line.
        book.chapters.push_back({t, {{BlockKind::Paragraph, {{t, round % 2 == 0, false}}}}});
        const BookText text = writeBookText(book);
        // ASSERT ends the test at the first bad mix, which the message gives in quotes because it
        // may begin or end with a space.
        ASSERT_TRUE(findProblems(text.lines).empty()) << "\"" << t << "\"";
        ASSERT_EQ(withoutSpaces(shown(text.lines.back())), withoutSpaces(t)) << "\"" << t << "\"";
    }
}

// One book given as a web page or as Markdown, for the tables below.
struct FormatCase {
    const char* format;
    // A function pointer carries no default arguments, so calls through it must pass the image
    // reader too, while the direct calls further down leave it out.
    Book (*read)(std::string_view, std::string_view, const ImageReader*);
    std::string source;
};

// The same book as a web page and as Markdown: the same chapters, styles
// and blocks from either.
TEST(HtmlAndMarkdownBooks, TheSameBookFromEitherFormat) {
    // The two sources reach the same book by different levels: the page has its title in <title>
    // and chapters at h1 and h2, the Markdown has its title at "#" and chapters at "##". A change
    // to one source needs its match in the other, as both face the same checks.
    const FormatCase cases[] = {
        {"HTML", readHtmlBook,
         "<html><head><title>Le Livre</title><style>p{}</style><script>x()</script></head><body>"
         "<p>Intro.</p><h1>Un</h1><p>Du <em>doux</em> et du <b>fort</b>, caf&eacute;.</p>"
         "<blockquote><p>Une citation</p></blockquote><hr/><ul><li>un</li><li>deux</li></ul>"
         "<h2>Deux</h2><h3>Sous</h3><p>Fin <img src=\"a.png\" alt=\"x\"/></p></body></html>"},
        {"Markdown", readMarkdownBook,
         "# Le Livre\n\nIntro.\n\n## Un\n\nDu *doux* et du **fort**, caf&eacute;.\n\n"
         "> Une citation\n\n---\n\n- un\n- deux\n\n## Deux\n\n### Sous\n\nFin ![x](a.png)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // With a null image reader a picture cannot be fetched: its alt text stays in brackets and
        // a note counts it.
        const Book book = c.read(c.source, "fallback", nullptr);
        EXPECT_EQ(book.title, "Le Livre");
        // The text before the first heading is a chapter with an empty title, then come "Un" and
        // "Deux". "Sous", one level lower, starts none.
        ASSERT_EQ(book.chapters.size(), 3u);
        EXPECT_EQ(book.chapters[0].title, "");
        EXPECT_EQ(book.chapters[1].title, "Un");
        EXPECT_EQ(book.chapters[2].title, "Deux");
        const auto& b = book.chapters[1].blocks;
        ASSERT_EQ(b.size(), 5u);
        // Plain and styled text alternate: "Du ", "doux", " et du ", "fort" and the rest, so the
        // styled spans are at 1 and 3.
        ASSERT_EQ(b[0].spans.size(), 5u);
        EXPECT_EQ(b[0].spans[1].text, "doux");
        EXPECT_TRUE(b[0].spans[1].emphasis);
        EXPECT_EQ(b[0].spans[3].text, "fort");
        EXPECT_TRUE(b[0].spans[3].strong);
        EXPECT_EQ(b[0].spans[4].text, ", caf\u00E9.") << "an entity is its character";
        EXPECT_EQ(b[1].kind, BlockKind::Quote);
        EXPECT_EQ(b[2].kind, BlockKind::SceneBreak);
        EXPECT_EQ(b[3].kind, BlockKind::ListItem);
        EXPECT_EQ(b[4].spans[0].text, "deux");
        EXPECT_TRUE(book.chapters[2].blocks[0].spans[0].strong) << "a third level is a strong line";
        EXPECT_EQ(book.chapters[2].blocks[1].spans[0].text, "Fin [x]")
            << "a picture's text stays where it stood, marked";
        // The whole list is compared, so a further note would fail the test as much as a missing
        // one.
        EXPECT_EQ(book.notes, std::vector<std::string>{
                                  "1 picture left out (its image is no file of the book)"});
    }
}

// Lists keep their numbers and their dash, code keeps its lines and its
// indent, in a web page as in Markdown; and the book's text shows them so.
TEST(HtmlAndMarkdownBooks, ListsAndCodeKeepTheirShape) {
    // The HTML wraps "quatre" and "point" in a <p> inside the item, which must neither start a
    // block of its own nor lose the item's kind and number.
    const FormatCase cases[] = {
        {"HTML", readHtmlBook,
         "<html><body><h1>Un</h1><ol start=\"3\"><li>trois</li><li><p>quatre</p></li></ol>"
         "<ul><li><p>point</p></li></ul>"
         "<pre>\nint main() {\n    return 0;\n}\n</pre></body></html>"},
        {"Markdown", readMarkdownBook,
         "## Un\n\n3. trois\n4. quatre\n\n- point\n\n```\nint main() {\n    return 0;\n}\n```\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const Book book = c.read(c.source, "fallback", nullptr);
        ASSERT_EQ(book.chapters.size(), 1u);
        const auto& b = book.chapters[0].blocks;
        // Two numbered items, one with a dash and three lines of code. The line breaks just inside
        // <pre> and the fences of the Markdown add no empty code blocks.
        ASSERT_EQ(b.size(), 6u);
        EXPECT_EQ(b[0].kind, BlockKind::ListItem);
        EXPECT_EQ(b[0].number, 3);
        EXPECT_EQ(b[1].number, 4) << "an item's own paragraph keeps its number";
        EXPECT_EQ(b[1].spans[0].text, "quatre");
        EXPECT_EQ(b[2].kind, BlockKind::ListItem);
        // Zero means an item without a number, which the writer shows with a dash, as "- point"
        // below.
        EXPECT_EQ(b[2].number, 0);
        for (int i = 3; i < 6; ++i)
            EXPECT_EQ(b[i].kind, BlockKind::Code);
        // In the model the indent is still four spaces in the text. It becomes a margin when the
        // book is written, so the shown line below starts at "return".
        EXPECT_EQ(b[4].spans[0].text, "    return 0;");
        const BookText text = writeBookText(book);
        EXPECT_TRUE(findProblems(text.lines).empty());
        std::vector<std::string> shownLines;
        for (const std::string& line : text.lines)
            shownLines.push_back(shown(line));
        // Compares whole lines, so "3. trois" fails if anything else is shown on its line.
        const auto has = [&](const std::string& line) {
            return std::find(shownLines.begin(), shownLines.end(), line) != shownLines.end();
        };
        EXPECT_TRUE(has("3. trois")) << text.lines[1];
        EXPECT_TRUE(has("4. quatre"));
        EXPECT_TRUE(has("- point"));
        EXPECT_TRUE(has("int main() {"));
        EXPECT_TRUE(has("return 0;")) << "the indent is a margin";
        // The shown text has lost its tags and cannot prove the margin, so this looks at the raw
        // line: the four spaces must have become a Margin tag of 20 at its start.
        EXPECT_TRUE(std::any_of(text.lines.begin(), text.lines.end(), [](const std::string& l) {
            return l.starts_with(std::string(tagOf(TagEffect::Margin, 20))) &&
                   l.find("return 0;") != std::string::npos;
        }));
    }
}

// A table is a line a row, its cells apart, its header strong.
TEST(HtmlAndMarkdownBooks, ATableIsALineARow) {
    const FormatCase cases[] = {
        {"HTML", readHtmlBook,
         "<html><body><table><tr><th>Key</th><th>Does</th></tr>"
         "<tr><td><p>F2</p></td><td>the <em>screen</em></td></tr>"
         "<tr><td>F3</td><td>find</td></tr></table></body></html>"},
        {"Markdown", readMarkdownBook,
         "| Key | Does |\n|-----|------|\n| F2 | the *screen* |\n| F3 | find |\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const Book book = c.read(c.source, "fallback", nullptr);
        ASSERT_EQ(book.chapters.size(), 1u);
        const auto& b = book.chapters[0].blocks;
        // The header and two rows. The dashes under the Markdown header make no block, and the <p>
        // inside the F2 cell does not break its row in two.
        ASSERT_EQ(b.size(), 3u);
        // Styles cut a row into several spans, so they are put together again before the text is
        // compared.
        const auto text = [](const BookBlock& block) {
            std::string t;
            for (const BookSpan& s : block.spans)
                t += s.text;
            return t;
        };
        EXPECT_EQ(text(b[0]), "Key | Does");
        EXPECT_TRUE(b[0].spans[0].strong) << "the header row is marked";
        EXPECT_EQ(text(b[1]), "F2 | the screen");
        // The emphasis of the last cell survives the joining of the cells: "screen" is a span of
        // its own at the end of the row.
        EXPECT_TRUE(b[1].spans.back().emphasis);
        EXPECT_EQ(text(b[2]), "F3 | find");
        EXPECT_FALSE(b[2].spans[0].strong);
    }
}

// A front matter is the book's title and author, never a chapter of it; one
// never closed is text as any other.
TEST(MarkdownBook, TheFrontMatterGivesTitleAndAuthor) {
    // The quotes round the title are dropped, and the key "layout", which the book has no place
    // for, leaves no text: one chapter with one block remains.
    const Book book = readMarkdownBook(
        "---\ntitle: \"Le Livre\"\nauthor: A. Writer\nlayout: post\n---\n\n## Un\n\nTexte.\n",
        "fallback");
    EXPECT_EQ(book.title, "Le Livre");
    EXPECT_EQ(book.author, "A. Writer");
    ASSERT_EQ(book.chapters.size(), 1u);
    EXPECT_EQ(book.chapters[0].title, "Un");
    ASSERT_EQ(book.chapters[0].blocks.size(), 1u);
    EXPECT_EQ(book.chapters[0].blocks[0].spans[0].text, "Texte.");
    // The opening dashes have no closing ones, so "title: x" is not taken as a title and the name
    // passed in is used.
    const Book open = readMarkdownBook("---\ntitle: x\n\nNo end.\n", "fallback");
    EXPECT_EQ(open.title, "fallback");
}

// A web page's raised text is the calculator's exponent: "E=mc2" would be
// another formula.
TEST(HtmlBook, ARaisedPowerIsTheCalculatorsExponent) {
    const Book book = readHtmlBook("<p>E=mc<sup>2</sup> and 10<sup>-3</sup> m</p>", "x");
    const BookText text = writeBookText(book);
    // Searched for as a whole line, so the lines of the title before it do not matter. A pair of
    // #E encloses the raised text, the minus sign included: "10#E-3#E".
    EXPECT_NE(std::find(text.lines.begin(), text.lines.end(), "&LE=mc#E2#E and 10#E-3#E m#W"),
              text.lines.end())
        << text.lines.back();
    EXPECT_TRUE(findProblems(text.lines).empty());
}

// Footnotes follow the paragraph that refers to them, numbered in order.
TEST(MarkdownBook, FootnotesFollowTheirParagraph) {
    // The labels are "src" and "2", but the text shows [1] and [2]: the numbers do not copy the
    // labels. The second line of the first note is set in by four spaces and is joined to it with
    // one space.
    const Book book = readMarkdownBook("## Un\n\nA claim[^src] and more[^2].\n\nNext.\n\n"
                                       "[^src]: The source,\n    on two lines.\n[^2]: Another.\n",
                                       "x");
    ASSERT_EQ(book.chapters.size(), 1u);
    const auto& b = book.chapters[0].blocks;
    // The notes stand at the end of the source, yet they come between the claim and "Next.", as
    // quotes.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].spans[0].text, "A claim[1] and more[2].");
    EXPECT_EQ(b[1].kind, BlockKind::Quote);
    EXPECT_EQ(b[1].spans[0].text, "[1] The source, on two lines.");
    EXPECT_EQ(b[2].spans[0].text, "[2] Another.");
    EXPECT_EQ(b[3].spans[0].text, "Next.");
}

// What only a web page has: named and numbered entities, a space between
// two styles, and what is no text (style, script).
TEST(HtmlBook, EntitiesAndTheSpaceBetweenStyles) {
    // The page has no <title>, so the name passed in becomes the title. Had the style or script
    // counted as text, it would have made an untitled chapter before "Un".
    const Book book =
        readHtmlBook("<html><head><style>p{}</style><script>x()</script></head>"
                     "<body><h1>Un</h1><p>Caf&eacute;&nbsp;cr&egrave;me <em>doux</em> "
                     "<b>fort</b></p><p>Cit&#233; Apr&#xE8;s</p></body></html>",
                     "fallback");
    EXPECT_EQ(book.title, "fallback");
    ASSERT_EQ(book.chapters.size(), 1u);
    const auto& b = book.chapters[0].blocks;
    ASSERT_EQ(b.size(), 2u);
    // The no-break space is kept in the model. It turns into a plain space later, when the text is
    // converted for the calculator.
    EXPECT_EQ(b[0].spans[0].text, "Caf\u00E9\u00A0cr\u00E8me ");
    EXPECT_EQ(b[0].spans[2].text, " ") << "a space between two styles is plain";
    // One character reference is decimal and the other hexadecimal; both give the accented letter.
    EXPECT_EQ(b[1].spans[0].text, "Cit\u00E9 Apr\u00E8s");
}

TEST(EpubBook, TheSpineInOrderWithTheNavigationsTitles) {
    TempDir dir;
    const std::string file = dir.file("book.epub");
    // The navigation writes "two%20a.xhtml" for the member "two a.xhtml", so the link has to be
    // decoded before it is matched. "two-b.xhtml" has no entry, so its text goes on with the
    // chapter before it. Neither picture is a member.
    writeZip(file, test::epubMembers(
                       {{"one.xhtml", "<h1>Chapter One</h1><p>It was&nbsp;a d&eacute;but.</p>"},
                        {"two a.xhtml", "<h2>2</h2><p>Second.<img src=\"p.png\"/></p>"},
                        {"two-b.xhtml", "<p>Still the second.<img src=\"q.png\"/></p>"},
                        {"notes.xhtml", "<p>Notes.</p>"}},
                       "<li><a href=\"one.xhtml#c1\">The Beginning</a></li>"
                       "<li><a href=\"two%20a.xhtml\">The Middle</a></li>",
                       "", "<itemref idref=\"c1\"/>"));
    const Book book = readEpubBook(file);
    // Title and author are those of the package that epubMembers builds; they are not among the
    // pages above.
    EXPECT_EQ(book.title, "Les Mis\u00E9rables");
    EXPECT_EQ(book.author, "Victor Hugo");
    ASSERT_EQ(book.chapters.size(), 2u);
    EXPECT_EQ(book.chapters[0].title, "The Beginning");
    // The page's heading is "Chapter One" and the navigation says "The Beginning". Though the
    // words differ, the heading is dropped, and the one block is the paragraph.
    ASSERT_EQ(book.chapters[0].blocks.size(), 1u) << "the heading restating the title is left out";
    EXPECT_EQ(book.chapters[0].blocks[0].spans[0].text, "It was\u00A0a d\u00E9but.");
    EXPECT_EQ(book.chapters[1].title, "The Middle");
    ASSERT_EQ(book.chapters[1].blocks.size(), 5u)
        << "a chapter spans two files, listed once, each picture a block";
    // A picture that cannot be loaded keeps its entry, with the reason in its error, so it is not
    // silently lost.
    ASSERT_EQ(book.images.size(), 2u);
    EXPECT_EQ(book.images[0].error, "it is not in the book");
    EXPECT_EQ(book.notes, (std::vector<std::string>{"chapters from the book's navigation"}))
        << "said once a book";
}

// As pandoc makes them: contents entries that point inside a file start a
// chapter where their anchor stands, a label of a paragraph is cut to a
// title, and a navigation that points at no file of the book gives way to
// the headings, and says so.
TEST(EpubBook, ChaptersStartWhereTheContentsPointInsideAFile) {
    TempDir dir;
    const std::string file = dir.file("pandoc.epub");
    // One word of 700 letters: the title has to be cut even though it offers no space to cut at.
    const std::string longLabel(700, 'w');
    writeZip(file, test::epubMembers(
                       {{"ch1.xhtml", "<section id=\"a\"><h1>One</h1><p>First.</p></section>"
                                      "<section id=\"b\"><h1>Two</h1><p>Second.</p></section>"},
                        {"ch2.xhtml", "<h1 id=\"c\">Three</h1><p>Third.</p>"}},
                       "<li><a href=\"ch1.xhtml#a\">One</a></li>"
                       "<li><a href=\"ch1.xhtml#b\">Two</a></li>"
                       "<li><a href=\"ch2.xhtml#c\">Three is " +
                           longLabel + "</a></li>"));
    const Book book = readEpubBook(file);
    // Three chapters from two files: "#b" points into the middle of ch1.xhtml, so the reader must
    // split that file at the anchor or "Second." would land in "One".
    ASSERT_EQ(book.chapters.size(), 3u);
    EXPECT_EQ(book.chapters[0].title, "One");
    EXPECT_EQ(book.chapters[1].title, "Two");
    ASSERT_EQ(book.chapters[1].blocks.size(), 1u) << "the heading restating the title is left out";
    EXPECT_EQ(book.chapters[1].blocks[0].spans[0].text, "Second.");
    // The size is in bytes, not characters, so this is the bound on the stored title.
    EXPECT_LE(book.chapters[2].title.size(), 64u);
    EXPECT_TRUE(book.chapters[2].title.starts_with("Three is"));

    const std::string lost = dir.file("lost.epub");
    writeZip(lost, test::epubMembers({{"a.xhtml", "<h1>Alpha</h1><p>A.</p><h2>Beta</h2><p>B.</p>"}},
                                     "<li><a href=\"nowhere.xhtml\">Nothing</a></li>"));
    const Book headings = readEpubBook(lost);
    // Both the h1 and the h2 start a chapter once the headings take over. The note checked below
    // is how a reader learns that the navigation was not used.
    ASSERT_EQ(headings.chapters.size(), 2u);
    EXPECT_EQ(headings.chapters[1].title, "Beta");
    EXPECT_EQ(headings.notes, std::vector<std::string>{"chapters from the book's headings"});
}

TEST(EpubBook, AnEpub2TableOfContentsServesWhenThereIsNoNavigation) {
    TempDir dir;
    const std::string file = dir.file("old.epub");
    auto members = test::epubMembers({{"a.xhtml", "<p>A</p>"}, {"b.xhtml", "<p>B</p>"}}, "");
    // The binding is by reference, so the package file is edited in place. Each replace relies on
    // find succeeding: if epubMembers changed its wording, find would give npos and replace would
    // throw out_of_range, which fails the test.
    for (auto& [name, bytes] : members)
        if (name == "OEBPS/content.opf") {
            // 16 is the length of the attribute searched for. Without it no item is marked as the
            // navigation, and the reader has to look at the older contents instead.
            bytes.replace(bytes.find("properties=\"nav\""), 16, "");
            bytes.replace(bytes.find("<spine>"), 7, "<spine toc=\"ncx\">");
            // A length of 0 replaces nothing and so inserts the item just before the closing tag.
            // Its id is the one the spine's toc attribute now names.
            bytes.replace(
                bytes.find("</manifest>"), 0,
                "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>");
        }
    // Added after the loop, since growing the vector inside it could leave the loop's references
    // dangling.
    members.push_back(
        {"OEBPS/toc.ncx",
         "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\">"
         "<navMap><navPoint id=\"p1\"><navLabel><text>First</text></navLabel>"
         "<content src=\"a.xhtml\"/></navPoint><navPoint id=\"p2\"><navLabel><text>"
         "Second</text></navLabel><content src=\"b.xhtml\"/></navPoint></navMap></ncx>"});
    writeZip(file, members);
    const Book book = readEpubBook(file);
    // The former navigation page comes first with an empty title because the contents have no
    // entry for it; "First" and "Second" follow.
    ASSERT_EQ(book.chapters.size(), 3u) << "the old nav file is an ordinary page now";
    EXPECT_EQ(book.chapters[0].title, "");
    EXPECT_EQ(book.chapters[1].title, "First");
    EXPECT_EQ(book.chapters[2].title, "Second");
}

TEST(EpubBook, WithoutATableOfContentsTheHeadingsMakeTheChapters) {
    TempDir dir;
    const std::string file = dir.file("plain.epub");
    writeZip(file, test::epubMembers({{"a.xhtml", "<h1>Un</h1><p>A</p><h2>Deux</h2><p>B</p>"},
                                      {"b.xhtml", "<p>Still two</p><h1>Trois</h1><p>C</p>"}},
                                     ""));
    const Book book = readEpubBook(file);
    // The second file starts no chapter by itself: three headings give three chapters, however the
    // files are cut.
    ASSERT_EQ(book.chapters.size(), 3u);
    EXPECT_EQ(book.chapters[0].title, "Un");
    EXPECT_EQ(book.chapters[1].title, "Deux");
    EXPECT_EQ(book.chapters[1].blocks.size(), 2u) << "its text runs on into the next file";
    EXPECT_EQ(book.chapters[2].title, "Trois");
}

TEST(EpubBook, PathsThatClimbOutAreRefused) {
    // Links are resolved against "OEBPS/", and an empty result means refused. One step up reaches
    // the root of the archive and is allowed; a second step leaves it. "%2E%2E" is "..", so the
    // decoding has to come before the steps are counted. The part after "#" is not part of the
    // path.
    const std::pair<const char*, const char*> cases[] = {
        {"a.xhtml", "OEBPS/a.xhtml"},
        {"../a.xhtml", "a.xhtml"},
        {"x/../a.xhtml#f", "OEBPS/a.xhtml"},
        {"../../etc/passwd", ""},
        {"/etc/passwd", ""},
        {"C:\\x", ""},
        {"file:///etc/passwd", ""},
        {"%2E%2E/%2E%2E/x", ""},
    };
    for (const auto& [href, resolved] : cases)
        EXPECT_EQ(resolveEpubPath("OEBPS/", href), resolved) << href;
}

TEST(EpubBook, BadBooksAreRefusedWithTheirReasonAndBoundedWork) {
    TempDir dir;
    const auto members = test::epubMembers({{"a.xhtml", "<p>A</p>"}}, "");
    // Copies the members and drops one by name, so the good book stays whole for the next case.
    auto without = [&](const std::string& name) {
        auto m = members;
        std::erase_if(m, [&](const auto& member) { return member.first == name; });
        return m;
    };
    writeZip(dir.file("nocontainer.epub"), without("META-INF/container.xml"));
    writeZip(dir.file("nopackage.epub"), without("OEBPS/content.opf"));
    // The package still lists a.xhtml but the archive no longer holds it, which leaves the book
    // without a page to read.
    writeZip(dir.file("nochapters.epub"), without("OEBPS/a.xhtml"));
    writeZip(dir.file("good.epub"), members);
    const std::string good = test::readBytes(dir.file("good.epub"));
    // A zip file keeps its directory at the end, so half of one has lost the list of what it
    // holds.
    writeBytes(dir.file("truncated.epub"), good.substr(0, good.size() / 2));
    writeBytes(dir.file("notazip.epub"), "just some text");
    auto bomb = members;
    bomb.push_back({"OEBPS/a.xhtml", ""}); // replaced below
    // Removes both entries of that name, the page from epubMembers and the empty one, so that the
    // archive holds the big page once.
    std::erase_if(bomb, [](const auto& m) { return m.first == "OEBPS/a.xhtml"; });
    // 40u << 20 is 41,943,040 letters in a single page.
    bomb.push_back({"OEBPS/a.xhtml", "<p>" + std::string(40u << 20, 'a') + "</p>"});
    writeZip(dir.file("bomb.epub"), bomb);
    const std::pair<const char*, const char*> cases[] = {
        {"nocontainer.epub", "it has no META-INF/container.xml"},
        {"nopackage.epub", "names no package file"},
        {"nochapters.epub", "no file of its reading order"},
        {"truncated.epub", "not a readable zip file"},
        {"notazip.epub", "not a readable zip file"},
        {"bomb.epub", "inflates past what an e-book holds"},
    };
    // The message must have both parts: the opening that names the book by its full path, and the
    // reason. Each reason is a piece of the message, so its wording around that piece may change.
    for (const auto& [name, reason] : cases) {
        const std::string message = importError(dir.file(name));
        EXPECT_NE(message.find("the book \"" + dir.file(name) + "\" cannot be read: "),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(reason), std::string::npos) << name << ": " << message;
    }
    EXPECT_NE(importError(dir.file("missing.epub")).find(test::notFoundMessage()),
              std::string::npos);
    // The name has the right extension and the path exists, so neither is enough: the importer has
    // to look at what kind of file it is.
    std::filesystem::create_directory(dir.file("folder.epub"));
    EXPECT_NE(importError(dir.file("folder.epub")).find("not a regular file"), std::string::npos);
}

// A cancelled import stops between the book's files and gives no book.
TEST(BookImport, ACancelledImportStopsAndGivesNothing) {
    TempDir dir;
    const std::string file = dir.file("long.epub");
    std::vector<std::pair<std::string, std::string>> chapters;
    for (int i = 0; i < 50; ++i)
        chapters.push_back({"c" + std::to_string(i) + ".xhtml", "<p>Text.</p>"});
    writeZip(file, test::epubMembers(chapters, ""));
    // Set before the import begins, so the outcome does not depend on timing.
    CancelFlag cancel{true};
    BookImportOptions options;
    // The options hold a pointer to the flag, not its value, so the flag must outlive the import.
    options.cancel = &cancel;
    EXPECT_THROW(importBook(file, options), BookCancelled);
    // The same options are used again with the flag cleared. That this import succeeds shows that
    // the cancellation, not the book, stopped the first one.
    cancel = false;
    EXPECT_NO_THROW(importBook(file, options));
}

TEST(BookImport, EveryFormatByItsExtensionAndWhatItDidIsReported) {
    TempDir dir;
    // The bytes 0x93, 0x94 and 0x85 are quotes and an ellipsis in Windows-1252. The quoted line
    // stands before the first heading, so it is in no titled chapter.
    writeBytes(dir.file("a.txt"), "\x93Quoted\x94 \x85 caf\xE9\r\n\r\nCHAPTER 1\r\n\r\nText.");
    writeBytes(dir.file("b.md"), "## One\n\nText\n");
    writeBytes(dir.file("c.htm"), "<h1>One</h1><p>Text</p>");
    const ImportedBook text = importBook(dir.file("a.txt"));
    EXPECT_EQ(text.format, BookFormat::PlainText);
    EXPECT_EQ(text.encoding, BookEncoding::Windows1252);
    // The book has no author line, so its first text is at index 2. The curly quotes have become
    // plain ones, while the ellipsis is the calculator's own character 0xA0.
    EXPECT_EQ(text.text.lines[2], "&L\"Quoted\" \xA0 caf\xE9");
    const std::string report = text.report;
    EXPECT_NE(report.find("read as Windows-1252"), std::string::npos) << report;
    // The text before "CHAPTER 1" adds nothing to this count.
    EXPECT_NE(report.find("1 chapter,"), std::string::npos) << report;
    EXPECT_NE(report.find("U+201C \u2192 \"\"\" (fallback): 1"), std::string::npos) << report;
    BookImportOptions latin1;
    latin1.encoding = BookEncoding::Latin1;
    // Read as Latin-1 the same three bytes are control codes, so the line must differ: the option
    // has overruled the guess.
    EXPECT_NE(importBook(dir.file("a.txt"), latin1).text.lines[2], text.text.lines[2]);
    EXPECT_EQ(importBook(dir.file("b.md")).format, BookFormat::Markdown);
    EXPECT_EQ(importBook(dir.file("c.htm")).text.chapters.size(), 1u);
    // A file of nothing but line ends can be decoded, yet it is refused, so an import does not
    // give a book with no text.
    writeBytes(dir.file("empty.txt"), "\r\n\r\n");
    EXPECT_NE(importError(dir.file("empty.txt")).find("holds no text"), std::string::npos);
}

TEST(BookImport, HugeAndManyAreBounded) {
    TempDir dir;
    // 40 MB against a limit of 32 MB, in a paragraph that is not closed.
    writeBytes(dir.file("huge.html"), "<p>" + std::string(40u << 20, 'x'));
    EXPECT_NE(importError(dir.file("huge.html")).find("over 32 MB"), std::string::npos);
    std::string many;
    for (int i = 0; i < 10000; ++i)
        many += "<h2>Chapter " + std::to_string(i) + "</h2><p>Text.</p>";
    writeBytes(dir.file("many.html"), many);
    const ImportedBook book = importBook(dir.file("many.html"));
    // The exact count shows that no chapter was dropped or merged to keep the work small.
    EXPECT_EQ(book.text.chapters.size(), 10000u);
    // So many chapters may make the text too big for the calculator, and that is the one kind of
    // problem let through here. The loop also passes when nothing is found.
    for (const TextProblem& p : findProblems(book.text.lines))
        EXPECT_NE(p.message.find("over the size"), std::string::npos) << p.message;
}

} // namespace
