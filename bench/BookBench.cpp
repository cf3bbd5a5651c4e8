// Importing an e-book of about 1 MB in twenty chapters, as Import Book and
// drova-export --import do, against its floor: libxml2 alone parsing the
// same XHTML files from memory (target 3x, and under 2 s in all); and a
// book of 10 MB in two hundred chapters, imported by a process of its own
// so that its time and its peak memory are the import's alone (targets
// 3 s and 150 MB).
#include "FloorReporter.h"

#include "core/book/BookImport.h"

#include <libxml/HTMLparser.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Chapters of some 50 KB each, with emphasis, entities and quotes.
std::vector<std::string> chapterFiles(int count = 20) {
    std::vector<std::string> files;
    for (int c = 1; c <= count; ++c) {
        std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><html "
                           "xmlns=\"http://www.w3.org/1999/xhtml\"><body><h1>Chapter " +
                           std::to_string(c) + "</h1>";
        while (body.size() < 50000)
            body += "<p>It was the best of times, it was the <em>worst</em> of times, "
                    "l&#8217;&#233;t&#233; &amp; l&#8217;hiver, &#8220;so to speak&#8221;; "
                    "a paragraph as books have them, long enough to wrap twice.</p>";
        files.push_back(body + "</body></html>");
    }
    return files;
}

std::filesystem::path writeBook(const std::string& name, int chapterCount) {
    {
        const auto path = drova::bench::benchFolder("drova-bench-book") / name;
        int error = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        const std::vector<std::string> chapters = chapterFiles(chapterCount);
        std::vector<std::string> texts = {
            "application/epub+zip",
            "<container><rootfiles><rootfile full-path=\"OEBPS/content.opf\"/></rootfiles>"
            "</container>"};
        std::string manifest, spine;
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            manifest += "<item id=\"c" + std::to_string(i) + "\" href=\"c" + std::to_string(i) +
                        ".xhtml\" media-type=\"application/xhtml+xml\"/>";
            spine += "<itemref idref=\"c" + std::to_string(i) + "\"/>";
        }
        texts.push_back("<package><metadata><title>Bench</title></metadata><manifest>" + manifest +
                        "</manifest><spine>" + spine + "</spine></package>");
        const auto add = [&](const std::string& name, const std::string& bytes) {
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0),
                         ZIP_FL_OVERWRITE);
        };
        add("mimetype", texts[0]);
        add("META-INF/container.xml", texts[1]);
        add("OEBPS/content.opf", texts[2]);
        for (std::size_t i = 0; i < chapters.size(); ++i)
            add("OEBPS/c" + std::to_string(i) + ".xhtml", chapters[i]);
        zip_close(zip);
        return path;
    }
}

const std::filesystem::path& bookFile() {
    static const std::filesystem::path file = writeBook("book.epub", 20);
    return file;
}

// The 10 MB book imported in a child process: its wall time and peak memory.
void reportTenMegabyteBook() {
    const std::filesystem::path file = writeBook("large.epub", 200);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const drova::ImportedBook book = drova::importBook(file);
        _exit(book.text.lines.empty() ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("importing a 10 MB e-book of 200 chapters: %.2f s (target under 3 s), peak "
                "memory %.0f MB (target under 150 MB)%s\n",
                seconds, usage.ru_maxrss / 1024.0,
                WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : " -- the import FAILED");
}

void ImportTheBook(benchmark::State& state) {
    const auto& file = bookFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(drova::importBook(file));
}
BENCHMARK(ImportTheBook)->Unit(benchmark::kMillisecond)->UseRealTime();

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

int main(int argc, char** argv) {
    const int status =
        drova::bench::runAgainstFloors(argc, argv,
                                       {{"importing a 1 MB e-book of 20 chapters", "ImportTheBook",
                                         "ParseItsXhtmlWithLibxml2", 3.0}});
    reportTenMegabyteBook();
    return status;
}
