// Books nobody here wrote: EPUBs that pandoc makes, at test time, from the
// documentation Debian installs with this program's own build packages, and
// plain-text books of the system. Each gives at least the chapters of its
// own table of contents' top level, and each part of its split passes our
// own check.
#include "TempDir.h"

#include "core/book/BookImport.h"
#include "core/export/SplitExport.h"
#include "core/tags/TextProblems.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using drova::test::TempDir;
namespace fs = std::filesystem;

// The entries at the top of an EPUB 3 navigation's table of contents.
std::size_t topLevelEntries(const std::string& epub) {
    // An archive that does not open counts as zero entries, the same result as a navigation
    // without a table of contents.
    int error = 0;
    zip_t* zip = zip_open(epub.c_str(), ZIP_RDONLY, &error);
    if (!zip)
        return 0;
    std::string nav;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const std::string name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        // The match is on the end of the path, so the folder inside the archive does not matter.
        // The loop does not stop at a hit: with several matches the last one read is the one used.
        if (!name.ends_with("nav.xhtml"))
            continue;
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        // The string needs its full size first, because zip_fread fills the buffer it is given and
        // cannot grow it.
        nav.resize(stat.size);
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, nav.data(), nav.size());
        zip_fclose(file);
    }
    zip_close(zip);
    // An EPUB 3 navigation document may hold other lists, such as landmarks, so the search begins
    // at the table of contents. Without that marker toc is npos, the first find gives npos too,
    // and the count stays 0.
    const std::size_t toc = nav.find("epub:type=\"toc\"");
    std::size_t count = 0;
    int depth = 0;
    for (std::size_t at = nav.find("<ol", toc);
         at != std::string::npos && at < nav.find("</nav>", toc); at = nav.find('<', at + 1)) {
        // For <ol><li>A<ol><li>B</li></ol></li><li>C</li></ol> the depth goes 1, 2, 1, 0: A and C
        // are counted at depth 1, B at depth 2 is not, and the result is 2.
        if (nav.compare(at, 3, "<ol") == 0)
            ++depth;
        else if (nav.compare(at, 5, "</ol>") == 0 && --depth == 0)
            break;
        else if (nav.compare(at, 3, "<li") == 0 && depth == 1)
            ++count;
    }
    return count;
}

// Splits the book at its chapters as an export does and reports each problem found in a part.
// ADD_FAILURE does not stop the test, so one run lists them all, with line and column raised by
// one for people to read.
void expectEveryPartChecksClean(const drova::ImportedBook& book) {
    const auto parts = drova::exportParts(book.text.lines, "book", drova::CalcModel::TI89, {},
                                          drova::chaptersOfBookText(book.text.lines));
    for (const drova::NamedPart& part : parts)
        for (const drova::TextProblem& p : drova::findProblems(part.part.lines.all()))
            ADD_FAILURE() << part.name << ":" << p.line + 1 << ":" << p.column + 1 << ": "
                          << p.message;
}

TEST(RealBooks, PandocsEpubsOfDebiansDocumentation) {
    ASSERT_EQ(std::system("pandoc --version >/dev/null 2>&1"), 0)
        << "pandoc is missing: scripts/deps.sh installs it";
    const std::vector<std::string> sources = {
        "/usr/share/doc/gcc-12-base/NEWS.html",           // g++
        "/usr/share/doc/fontconfig/fontconfig-user.html", // libfontconfig-dev
        "/usr/share/doc/libexpat1-dev/expat.html/reference.html",
    };
    TempDir dir;
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        ASSERT_TRUE(fs::exists(source)) << "the build's packages install it";
        // The three sources have different stems, so their books can share one folder.
        const std::string epub = dir.file(fs::path(source).stem().string() + ".epub");
        const std::string command =
            "pandoc -f html -t epub3 --toc -o '" + epub + "' '" + source + "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const drova::ImportedBook book = drova::importBook(epub);
        const std::size_t contents = topLevelEntries(epub);
        // With a count of 0 the next comparison would hold for any book, so that is ruled out
        // first.
        ASSERT_GT(contents, 0u);
        // This is a lower bound: an import that also splits below the top level passes.
        EXPECT_GE(book.text.chapters.size(), contents);
        EXPECT_GT(book.text.chapters.size(), 5u) << "the sections inside its one file";
        expectEveryPartChecksClean(book);
    }
}

// A page of libticalcs' manual with its picture, as pandoc puts both in an
// e-book: the picture is made, and the text's tag names it.
TEST(RealBooks, APandocEpubWithItsPicture) {
    const std::string folder = "/usr/share/doc/libticalcs-dev/html";
    const std::string source = folder + "/ticalcs.cc.html";
    ASSERT_TRUE(fs::exists(source))
        << "libticalcs-dev, which the link layer builds on, installs it";
    TempDir dir;
    const std::string epub = dir.file("ticalcs.epub");
    // The page names its picture relative to its own folder, while pandoc runs in the test's
    // current one. The resource path lets it find the picture there.
    const std::string command = "pandoc -f html -t epub3 --toc --resource-path='" + folder +
                                "' -o '" + epub + "' '" + source + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const drova::ImportedBook book = drova::importBook(epub);
    EXPECT_GE(book.text.chapters.size(), topLevelEntries(epub));
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(book.picturesLeftOut.empty()) << book.picturesLeftOut.front();
    ASSERT_EQ(book.pictures.size(), 1u);
    EXPECT_EQ(book.pictures[0].name, "ticalcp1");
    // GIF87a and GIF89a both start with these four bytes.
    EXPECT_EQ(book.pictures[0].bytes.substr(0, 4), "GIF8");
    EXPECT_EQ(book.pictures[0].picture.width(), 32) << "its own size: it fits";
    const auto tagged =
        std::count_if(book.text.lines.begin(), book.text.lines.end(),
                      [](const std::string& line) { return line.ends_with("&Pmain\\ticalcp1"); });
    EXPECT_EQ(tagged, 1);
    expectEveryPartChecksClean(book);
}

TEST(RealBooks, PlainTextBooksOfTheSystem) {
    for (const std::string source :
         {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0"}) {
        SCOPED_TRACE(source);
        ASSERT_TRUE(fs::exists(source));
        // Each source gets a fresh folder: both copies are called book.txt, and copy_file without
        // options fails when its target exists.
        TempDir dir;
        const std::string copy = dir.file("book.txt");
        fs::copy_file(source, copy);
        const drova::ImportedBook book = drova::importBook(copy);
        EXPECT_FALSE(book.text.lines.empty());
        expectEveryPartChecksClean(book);
    }
}

} // namespace
