// Books in, nothing lost: every encoding a book may be written in, long and
// deep texts, and what cannot be read said with its reason.
#include "CliRun.h"
#include "EpubMaker.h"
#include "ImportError.h"
#include "TempDir.h"

#include "core/book/BookImport.h"
#include "core/book/EpubBook.h"
#include "core/book/HtmlBook.h"
#include "core/book/MarkdownBook.h"
#include "core/charset/CalcCharset.h"

#include <gtest/gtest.h>

namespace {

using namespace drova;
using drova::test::importError;
using drova::test::TempDir;
using drova::test::writeBytes;

// Every block's text, blocks apart by "|".
std::string textOf(const Book& book) {
    // The bar comes before each block, not between them, so "<p>a</p><p>b</p>" gives "|a|b" and a
    // book without blocks gives an empty string. Spans are joined with nothing between, and
    // chapter borders do not show.
    std::string out;
    for (const BookChapter& c : book.chapters)
        for (const BookBlock& b : c.blocks) {
            out += "|";
            for (const BookSpan& s : b.spans)
                out += s.text;
        }
    return out;
}

// Each line gets its newline, the last too, so a search can span several lines: "\n\n" finds an
// empty line between two paragraphs.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// Two bytes a character: U+00E9 becomes E9 00 in little-endian and 00 E9 in big-endian. No byte
// order mark is added; callers that want one put U+FEFF first in the text.
std::string utf16(std::u32string_view text, bool littleEndian) {
    std::string out;
    for (const char32_t c : text) {
        const auto unit = static_cast<char16_t>(c); // the fixtures stay in the BMP
        const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        // The braces build a string of these two characters. Parentheses would pick the
        // constructor that takes a count and a character.
        out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
}

TEST(BookEncodings, EveryParagraphOfAPageComesThroughInTheEncodingItIsWrittenIn) {
    // E9 and E8 are the same letters in ISO-8859-1 and Windows-1252, so one fixture serves cases
    // of either name.
    const std::string latin = "<p>Caf\xE9 cr\xE8me</p><p>Deux</p>";
    struct Case {
        const char* what;
        std::string bytes;
        bool guessed; // said as a warning
    };
    // In the stray byte case the pair C3 A9 is valid UTF-8 while E8 stands alone. Both must come
    // out right, so the good pair may not be read as two Windows-1252 characters.
    const Case cases[] = {
        {"meta charset", "<html><head><meta charset=\"iso-8859-1\"></head><body>" + latin, false},
        {"http-equiv",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
         "charset=windows-1252\"></head><body>" +
             latin,
         false},
        {"XML declaration",
         "<?xml version='1.0' encoding='ISO-8859-1'?><html><body>" + latin + "</body></html>",
         false},
        {"UTF-16LE mark", utf16(U"\uFEFF<p>Caf\u00E9 cr\u00E8me</p><p>Deux</p>", true), false},
        {"UTF-16BE mark", utf16(U"\uFEFF<p>Caf\u00E9 cr\u00E8me</p><p>Deux</p>", false), false},
        {"undeclared Windows-1252", "<body>" + latin, true},
        {"one stray byte in UTF-8", "<p>Caf\xC3\xA9 cr\xE8me</p><p>Deux</p>", true},
        {"declared UTF-8, is not", "<meta charset=utf-8><p>Caf\xE9 cr\xE8me</p><p>Deux</p>", true},
    };
    for (const Case& c : cases) {
        const Book book = readHtmlBook(c.bytes, "t");
        EXPECT_EQ(textOf(book), "|Caf\u00E9 cr\u00E8me|Deux") << c.what;
        // A declared encoding or a byte order mark that fits the bytes gives no warning; a guess
        // gives exactly one.
        EXPECT_EQ(book.warnings.size(), c.guessed ? 1u : 0u) << c.what;
        // The size check above does not stop the test, so the index needs this guard.
        if (c.guessed && !book.warnings.empty()) {
            EXPECT_NE(book.warnings[0].find("read as Windows-1252"), std::string::npos)
                << book.warnings[0];
        }
    }
}

TEST(BookEncodings, AnEpubChapterInLatin1AndAPlainTextInUtf16) {
    TempDir dir;
    auto members = test::epubMembers({{"a.xhtml", "<p>x</p>"}}, "");
    // By reference, so the chapter is replaced inside members. The page made by epubMembers()
    // declares UTF-8; this one declares ISO-8859-1 and holds bytes to match.
    for (auto& [name, body] : members)
        if (name == "OEBPS/a.xhtml")
            body = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><html "
                   "xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>No\xEBl \xE0 "
                   "l'\xE9"
                   "cole</p></body></html>";
    test::writeZip(dir.file("latin.epub"), members);
    EXPECT_EQ(textOf(readEpubBook(dir.file("latin.epub"))), "|No\u00EBl \u00E0 l'\u00E9cole");

    // The same file name is written again on each turn, once in each byte order.
    for (const bool little : {true, false}) {
        writeBytes(dir.file("notepad.txt"),
                   utf16(U"\uFEFFCaf\u00E9 au lait.\r\n\r\nSecond.\r\n", little));
        const ImportedBook book = importBook(dir.file("notepad.txt"));
        EXPECT_EQ(book.encoding, little ? BookEncoding::Utf16LE : BookEncoding::Utf16BE);
        // In the finished lines é is the single byte E9, unlike the Book's text above. The Windows
        // line ends have become one empty line between the paragraphs.
        EXPECT_NE(joined(book.text.lines).find("&LCaf\xE9 au lait.\n\nSecond."), std::string::npos)
            << joined(book.text.lines);
    }
}

TEST(BookEncodings, AMarkdownFileInWindows1252IsNotReadAsBrokenUtf8) {
    TempDir dir;
    // 93 and 94 are the curly quotes of Windows-1252, and come out as plain ones below. The
    // literal is split because a hex escape takes in all the hex digits after it, and the C of
    // "Caf" is one.
    writeBytes(dir.file("notes.md"), "## Un\n\n\x93"
                                     "Caf\xE9\x94\n");
    const ImportedBook book = importBook(dir.file("notes.md"));
    EXPECT_EQ(book.encoding, BookEncoding::Windows1252);
    EXPECT_NE(joined(book.text.lines).find("\"Caf\xE9\""), std::string::npos)
        << joined(book.text.lines);
}

TEST(BookLimits, ALongParagraphAndDeepNestingAreReadWhole) {
    // Past libxml2's own 10 MB a text node: the book's size is bounded already.
    std::string paragraph;
    // 30u << 20 is 31,457,280 bytes, a multiple of the five in "word ", so the loop stops exactly
    // at the reserved size. The END added below makes the text longer than that, as the strict
    // comparison needs.
    paragraph.reserve(30u << 20);
    while (paragraph.size() < (30u << 20))
        paragraph += "word ";
    const Book longBook = readHtmlBook("<h1>T</h1><p>" + paragraph + "END</p>", "t");
    ASSERT_EQ(longBook.chapters.size(), 1u);
    ASSERT_EQ(longBook.chapters[0].blocks.size(), 1u);
    // Only the first span is looked at, so a paragraph cut into several spans would fail the check
    // for END.
    const std::string& text = longBook.chapters[0].blocks[0].spans[0].text;
    EXPECT_GT(text.size(), 30u << 20);
    EXPECT_TRUE(text.ends_with("END"));

    // Rising depths, up to a hundred thousand open elements. Code that calls itself once a level
    // could run out of stack here, when reading the tree or when freeing it.
    for (const int depth : {300, 5000, 100000}) {
        std::string html = "<body>";
        for (int i = 0; i < depth; ++i)
            html += "<div>";
        html += "<p>deep text</p>";
        for (int i = 0; i < depth; ++i)
            html += "</div>";
        EXPECT_EQ(textOf(readHtmlBook(html, "t")), "|deep text") << depth;
    }
}

TEST(MarkdownBook, RawScriptsAndStylesAreNoText) {
    // The empty line inside the script must not end it, or "var x;" would become a paragraph. The
    // style tag is in capitals because HTML names ignore case, and the b tags go while their word
    // stays.
    const Book book = readMarkdownBook("Before.\n\n<script>\nalert(1);\n\nvar x;\n</script>\n\n"
                                       "<STYLE>p { color: red }</STYLE>\n\nAfter <b>bold</b>.\n",
                                       "t");
    EXPECT_EQ(textOf(book), "|Before.|After bold.");
}

TEST(EpubBook, EncryptedChaptersAreRefusedAndObfuscatedFontsAreNot) {
    TempDir dir;
    const std::string algorithms[] = {"http://www.w3.org/2001/04/xmlenc#aes128-cbc",
                                      "http://www.idpf.org/2008/embedding"};
    for (const std::string& algorithm : algorithms) {
        // Built anew on each turn; otherwise the second archive would get two encryption.xml
        // members.
        auto members = test::epubMembers({{"a.xhtml", "<p>Text</p>"}}, "");
        // Both archives name the same chapter as encrypted, so the algorithm alone decides between
        // refusal and acceptance.
        members.push_back({"META-INF/encryption.xml",
                           "<?xml version=\"1.0\"?><encryption "
                           "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
                           "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData>"
                           "<enc:EncryptionMethod Algorithm=\"" +
                               algorithm +
                               "\"/><enc:CipherData><enc:CipherReference URI=\"OEBPS/a.xhtml\"/>"
                               "</enc:CipherData></enc:EncryptedData></encryption>"});
        test::writeZip(dir.file("drm.epub"), members);
        const std::string message = importError(dir.file("drm.epub"));
        if (algorithm.find("embedding") != std::string::npos)
            EXPECT_EQ(message, "no error");
        else
            EXPECT_NE(message.find("its chapters are encrypted (DRM)"), std::string::npos)
                << message;
    }
}

TEST(EpubBook, FilesOfTheReadingOrderLeftOutAreSaidWithTheirReasonInTheSummary) {
    TempDir dir;
    // Three ways to be left out: "out" has a path that climbs above the root from OEBPS, "gone" is
    // in the manifest but has no member in the archive, and "nowhere" has no manifest item at all.
    test::writeZip(dir.file("holes.epub"),
                   test::epubMembers({{"a.xhtml", "<p>Text</p>"}}, "",
                                     "<item id=\"out\" href=\"../../x.xhtml\" "
                                     "media-type=\"application/xhtml+xml\"/><item id=\"gone\" "
                                     "href=\"gone.xhtml\" media-type=\"application/xhtml+xml\"/>",
                                     "<itemref idref=\"out\"/><itemref idref=\"gone\"/>"
                                     "<itemref idref=\"nowhere\"/>"));
    // Holes in the reading order do not fail the import: the exit code stays 0 and the summary on
    // the error stream names them.
    const auto run = test::cli({"--import", dir.file("holes.epub"), "-o", dir.file("holes.txt")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("3 files of the reading order are left out: \"../../x.xhtml\" (climbs "
                           "out of the book), \"OEBPS/gone.xhtml\" (not in the book), \"nowhere\" "
                           "(not in the manifest)"),
              std::string::npos)
        << run.err;
}

} // namespace
