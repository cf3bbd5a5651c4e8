/*
 * Turns a book file into calculator text and then goes one of two ways. When the options ask for
 * the import alone, the text is written with its pictures' images beside it, or the text by itself
 * to standard output. Otherwise no file is written here: the bytes, the chapter starts and the
 * images are handed to the context through useImported. Before either, a report or a summary goes
 * to the error stream, so it does not mix with a text sent to standard output.
 */
#include "cli/Verbs.h"

#include "core/book/BookImport.h"
#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "core/messages/Translation.h"
#include "core/screen/ScreenLayout.h"

namespace drova::cli {

namespace {

// CR LF between the lines, as --to-text and the editor write a text.
std::string textBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    // The break goes in front of each line but the first: the lines a and b give a, CR LF, b, with
    // no break at the end, and no lines give an empty string.
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += (i ? "\r\n" : "") + lines[i];
    return bytes;
}

std::string picturesCounted(const ImportedBook& book) {
    // Empty for a book without pictures; otherwise the text brings its own leading comma, so
    // summary() can append it untested.
    if (book.pictures.empty())
        return {};
    return ", " + formatMessage(translatePlural("%1 picture", "%1 pictures", book.pictures.size()),
                                {std::to_string(book.pictures.size())});
}

std::string summary(const ImportedBook& book) {
    // Adds up occurrences, not kinds of character: two characters changed 3 and 4 times give 7.
    int changed = 0;
    for (const auto& [c, change] : book.text.report.changes)
        changed += change.count;
    const auto chapters = book.text.chapters.size();
    const auto lines = book.text.lines.size();
    return formatMessage(translatePlural("%1 chapter", "%1 chapters", chapters),
                         {std::to_string(chapters)}) +
           ", " +
           formatMessage(translatePlural("%1 line", "%1 lines", lines), {std::to_string(lines)}) +
           picturesCounted(book) + ", " +
           formatMessage(translatePlural("%1 character written otherwise (--report lists them)",
                                         "%1 characters written otherwise (--report lists them)",
                                         (unsigned long)changed),
                         {std::to_string(changed)});
}

} // namespace

bool importBook(CliContext& ctx) {
    const Options& o = ctx.options();
    const std::string& input = *o.book.file;
    BookImportOptions options;
    // With no encoding named, the default of BookImportOptions stands.
    if (o.book.encoding)
        options.encoding = bookEncodingNamed(*o.book.encoding);
    options.text.strongAsInverse = o.book.strongInverse;
    // The option is the reverse of the setting: joined paragraphs mean no gap between them.
    options.text.paragraphGap = !o.book.joinedParagraphs;
    options.pictureWidth = screenSizeOf(ctx.model()).width;
    options.pictureHeight = screenSizeOf(ctx.model()).height;
    ImportedBook book;
    // Only BookError becomes a message and a false return; another exception passes on to the
    // caller.
    try {
        book = drova::importBook(pathOf(input), options);
    } catch (const BookError& e) {
        ctx.err() << kProgram << ": " << printable(e.what()) << "\n";
        return false;
    }
    // The report takes the place of the summary, the warnings and the list of pictures left out;
    // those are printed only without it.
    if (o.book.report) {
        const std::string report = book.report;
        for (std::size_t at = 0, end; at < report.size(); at = end + 1) {
            end = report.find('\n', at);
            ctx.err() << printable(input) << ": " << printable(report.substr(at, end - at)) << "\n";
        }
    } else {
        ctx.err() << printable(input) << ": " << summary(book) << "\n";
        for (const std::string& warning : book.warnings)
            ctx.err() << printable(input) << ": " << printable(warning) << "\n";
        for (const std::string& picture : book.picturesLeftOut)
            ctx.err() << printable(input) << ": "
                      << printable(formatMessage(translate("picture left out: %1"), {picture}))
                      << "\n";
    }
    std::string bytes = textBytes(book.text.lines);
    if (importsOnly(o)) {
        // Without -o the text lands beside the book: books/novel.epub gives books/novel.txt.
        const std::string target =
            o.output.value_or(nameOf(pathOf(input).replace_extension(".txt")));
        if (target == "-") {
            if (!book.pictures.empty())
                ctx.err() << printable(input) << ": "
                          << translate("its pictures are not written: the text goes to standard "
                                       "output (-o names a file, beside which they go)")
                          << "\n";
            return ctx.writeStandardOutput(bytes);
        }
        // The text and, beside it, its pictures' images as the book held them,
        // named as the pictures (where the editor and export find them): all
        // or none.
        const HeldImages pictures = heldImagesOf(book.pictures);
        std::vector<FileBytes> files{{pathOf(target), bytes}};
        for (FileBytes& picture : heldImageFiles(pathOf(target).parent_path(), *pictures))
            files.push_back(std::move(picture));
        // Every target is asked about before the first is written, so a refusal for one image
        // leaves the text unwritten too.
        for (const FileBytes& file : files)
            if (!ctx.mayWrite(nameOf(file.path)))
                return false;
        if (const auto error = replaceFiles(files, ctx.replacing()))
            return ctx.fail(input, *error);
        for (const FileBytes& file : files) {
            ctx.wrote(nameOf(file.path));
            ctx.out() << printable(input) << " -> " << printable(nameOf(file.path)) << "\n";
        }
        return true;
    }
    std::vector<ContentsEntry> chapters;
    for (const ChapterStart& c : book.text.chapters)
        chapters.push_back({c.title, c.line});
    // The bytes and chapters are moved away here and must not be used after this call.
    ctx.useImported(input, std::move(bytes), std::move(chapters), heldImagesOf(book.pictures));
    return true;
}

} // namespace drova::cli
