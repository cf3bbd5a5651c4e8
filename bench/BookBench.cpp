// Importing an e-book of about 1 MB in twenty chapters, as Import Book and
// drova-export --import do, against its floor: libxml2 alone parsing the
// same XHTML files from memory (target 3x, and under 2 s in all); and a
// book of 10 MB in two hundred chapters, imported by a process of its own
// so that its time and its peak memory are the import's alone (targets
// 3 s and 150 MB). And the same 1 MB book with fifty illustrations (800x600
// JPEGs, as scanned or photographed plates are) made pictures, against the
// book without them (target 2x).
#include "FloorReporter.h"

#include "core/book/BookImport.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "core/screen/StbHeaders.h"

#include <libxml/HTMLparser.h>
#include <zip.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Twenty chapters with three places each hold at most 60 plates. Beyond that, some plates would be
// in the archive with no chapter showing them, and the count checked in ImportTheIllustratedBook
// would no longer follow from this number.
constexpr int kImages = 50;

// Chapters of some 50 KB each, with emphasis, entities and quotes; with
// `images`, the book's illustrations spread over them.
std::vector<std::string> chapterFiles(int count = 20, int images = 0) {
    std::vector<std::string> files;
    for (int c = 1; c <= count; ++c) {
        std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><html "
                           "xmlns=\"http://www.w3.org/1999/xhtml\"><body><h1>Chapter " +
                           std::to_string(c) + "</h1>";
        // A paragraph is about 200 bytes, so a chapter ends after some 250 of them, a little over
        // 50,000 bytes.
        for (int i = 0; body.size() < 50000; ++i) {
            body += "<p>It was the best of times, it was the <em>worst</em> of times, "
                    "l&#8217;&#233;t&#233; &amp; l&#8217;hiver, &#8220;so to speak&#8221;; "
                    "a paragraph as books have them, long enough to wrap twice.</p>";
            // Chapter c owns the plates from (c - 1) * images / count up to, but not including, c
            // * images / count. With 50 plates in 20 chapters, chapter 1 shows plates 0 and 1, and
            // chapter 2 shows 2, 3 and 4. The rounding leaves no gap and no overlap between
            // neighbours. The places are i = 50, 150 and 250, hence three at most in a chapter;
            // with no images both ends are 0 and no figure is added.
            const int image = (c - 1) * images / count + i / 100;
            if (i % 100 == 50 && image < c * images / count)
                body += "<figure><img src=\"images/plate" + std::to_string(image) +
                        ".jpg\" alt=\"A plate\"/><figcaption>Plate " + std::to_string(image) +
                        "</figcaption></figure>";
        }
        files.push_back(body + "</body></html>");
    }
    return files;
}

// An 800x600 JPEG, shaded and grained as a photographed plate.
std::string plate(int number) {
    constexpr int w = 800, h = 600;
    std::vector<unsigned char> grey(std::size_t(w) * h);
    // The seed depends on the number alone, so a plate has the same grain in every run, and
    // different plates differ.
    unsigned seed = static_cast<unsigned>(number) + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps around by definition, which this generator relies on.
            seed = seed * 1103515245 + 12345;
            const double shade =
                0.5 + 0.5 * std::sin((x + number * 40) / 90.0) * std::cos(y / 70.0);
            // The shade lies between 0 and 1 and the grain between 0 and 19, so the grey stays
            // within 30 to 239 and fits its byte without clipping.
            grey[std::size_t(y) * w + x] =
                static_cast<unsigned char>(30 + 190 * shade + int(seed >> 24) % 20);
        }
    std::string out;
    // The encoder hands over its output in pieces, so the callback appends to the string rather
    // than assigning it.
    stbi_write_jpg_to_func(
        [](void* c, void* d, int n) {
            static_cast<std::string*>(c)->append(static_cast<const char*>(d), std::size_t(n));
        },
        &out, w, h, 1, grey.data(), 85);
    return out;
}

// Builds the archive anew and returns its path. libzip reads the added buffers only in zip_close,
// so the chapters, plates and texts must all live, unmoved, until then.
std::filesystem::path writeBook(const std::string& name, int chapterCount, int images = 0) {
    {
        const auto path = drova::bench::benchFolder("drova-bench-book") / name;
        int error = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        const std::vector<std::string> chapters = chapterFiles(chapterCount, images);
        std::vector<std::string> plates;
        for (int i = 0; i < images; ++i)
            plates.push_back(plate(i));
        // These three are filled in before the first add: a push_back after it could move the
        // strings and leave libzip with stale pointers.
        std::vector<std::string> texts = {
            "application/epub+zip",
            "<container><rootfiles><rootfile full-path=\"OEBPS/content.opf\"/></rootfiles>"
            "</container>"};
        std::string manifest, spine;
        // File names and ids count from 0 but headings from 1, so c0.xhtml holds "Chapter 1". The
        // spine repeats the manifest's ids in reading order.
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            manifest += "<item id=\"c" + std::to_string(i) + "\" href=\"c" + std::to_string(i) +
                        ".xhtml\" media-type=\"application/xhtml+xml\"/>";
            spine += "<itemref idref=\"c" + std::to_string(i) + "\"/>";
        }
        texts.push_back("<package><metadata><title>Bench</title></metadata><manifest>" + manifest +
                        "</manifest><spine>" + spine + "</spine></package>");
        // The last argument of zip_source_buffer, 0, leaves the bytes with the caller: libzip
        // neither copies nor frees them.
        const auto add = [&](const std::string& name, const std::string& bytes) {
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0),
                         ZIP_FL_OVERWRITE);
        };
        add("mimetype", texts[0]);
        add("META-INF/container.xml", texts[1]);
        add("OEBPS/content.opf", texts[2]);
        for (std::size_t i = 0; i < chapters.size(); ++i)
            add("OEBPS/c" + std::to_string(i) + ".xhtml", chapters[i]);
        // The folder must agree with the src in chapterFiles: images/plate0.jpg, seen from
        // OEBPS/c0.xhtml, is OEBPS/images/plate0.jpg. The manifest lists the chapters only, so the
        // plates are reached through those links.
        for (int i = 0; i < images; ++i)
            add("OEBPS/images/plate" + std::to_string(i) + ".jpg", plates[i]);
        zip_close(zip);
        return path;
    }
}

// Written at the first call and kept: the library may call a benchmark function several times
// while it settles the number of iterations, and the book need not be rebuilt each time.
const std::filesystem::path& bookFile() {
    static const std::filesystem::path file = writeBook("book.epub", 20);
    return file;
}

// The 10 MB book imported in a child process: its wall time and peak memory.
void reportTenMegabyteBook() {
    // The book is written before the clock starts, so the time covers the fork, the import and the
    // child's end, but not the zipping.
    const std::filesystem::path file = writeBook("large.epub", 200);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const drova::ImportedBook book = drova::importBook(file);
        // _exit leaves without flushing the stdio buffers inherited from the parent, which would
        // otherwise print pending output twice. A book without lines counts as a failure.
        _exit(book.text.lines.empty() ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this very child, where getrusage would mix in the parent or other
    // children.
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in kB, hence the division by 1024. A child killed by a signal is said
    // to have failed, as is one that returned 1.
    std::printf("importing a 10 MB e-book of 200 chapters: %.2f s (target under 3 s), peak "
                "memory %.0f MB (target under 150 MB)%s\n",
                seconds, usage.ru_maxrss / 1024.0,
                WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : " -- the import FAILED");
}

// The file is fetched before the loop, so that writing it at the first call stays outside the
// measured time.
void ImportTheBook(benchmark::State& state) {
    const auto& file = bookFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(drova::importBook(file));
}
// Wall time decides the number of iterations here, the same time that the comparison with the
// floor reads.
BENCHMARK(ImportTheBook)->Unit(benchmark::kMillisecond)->UseRealTime();

void ImportTheIllustratedBook(benchmark::State& state) {
    static const std::filesystem::path file = writeBook("illustrated.epub", 20, kImages);
    for (auto _ : state) {
        const drova::ImportedBook book = drova::importBook(file);
        // Guards the comparison: an import that dropped plates would look fast for having done
        // less work.
        if (book.pictures.size() != kImages)
            state.SkipWithError("the plates did not all become pictures");
    }
}
BENCHMARK(ImportTheIllustratedBook)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor covers the parsing and freeing of the trees alone, with no unzipping. One iteration
// takes all the chapters, as one import does; the default count of chapterFiles must stay equal to
// the 20 given in bookFile, or the ratio would compare different books.
void ParseItsXhtmlWithLibxml2(benchmark::State& state) {
    static const std::vector<std::string> chapters = chapterFiles();
    for (auto _ : state)
        for (const std::string& c : chapters)
            xmlFreeDoc(htmlReadMemory(c.data(), static_cast<int>(c.size()), nullptr, "UTF-8",
                                      HTML_PARSE_RECOVER | HTML_PARSE_NOERROR |
                                          HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
}
BENCHMARK(ParseItsXhtmlWithLibxml2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The names in the table must match the benchmark functions exactly, since a name without a
// measured time makes its comparison print nothing. ImportTheBook serves twice, as a figure and as
// the floor of the illustrated book.
int main(int argc, char** argv) {
    const int status =
        drova::bench::runAgainstFloors(argc, argv,
                                       {{"importing a 1 MB e-book of 20 chapters", "ImportTheBook",
                                         "ParseItsXhtmlWithLibxml2", 3.0},
                                        {"importing it with fifty 800x600 illustrations",
                                         "ImportTheIllustratedBook", "ImportTheBook", 2.0}});
    reportTenMegabyteBook();
    return status;
}
