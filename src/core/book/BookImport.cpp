/*
 * Turns a book file into calculator text, pictures and a report. importBook takes the format from
 * the file's name, readAny reads the file into a Book, the images become named pictures, and the
 * text is written with those names. The report comes last, from the finished result. Failures
 * inside travel as BookError holding the bare reason, and importBook adds the file's name once, at
 * the end.
 */
#include "core/book/BookImport.h"

#include "core/book/EpubBook.h"
#include "core/book/HtmlBook.h"
#include "core/book/MarkdownBook.h"
#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <system_error>
#include <variant>

namespace drova {

namespace {

// Turns a failed read into a BookError, so that callers handle one kind of failure. The size is
// checked once the bytes are in, and the shift by 20 gives the limit in MB.
std::string bytesOf(const std::filesystem::path& file) {
    auto read = readFileBytes(file);
    if (auto* failure = std::get_if<ReadFailure>(&read))
        throw BookError(failure->reason);
    std::string bytes = std::move(std::get<std::string>(read));
    if (bytes.size() > kLargestBookFile)
        throw BookError(
            formatMessage(translate("it is over %1 MB, far more than a calculator holds"),
                          {std::to_string(kLargestBookFile >> 20)}));
    return bytes;
}

// `out.format` must be set beforehand, as it chooses the reader. Besides the book returned,
// `out.encoding` is filled where the report should name one.
Book readAny(const std::filesystem::path& file, const BookImportOptions& options,
             ImportedBook& out) {
    const std::string stem = file.stem().string();
    switch (out.format) {
    case BookFormat::Epub: {
        std::error_code ec;
        const auto status = std::filesystem::status(file, ec);
        if (ec)
            throw BookError(ec.message());
        if (!std::filesystem::is_regular_file(status))
            throw BookError(
                translate("it is not a regular file")); // a FIFO would block the zip reader
        return readEpubBook(file, {}, options.cancel);
    }
    case BookFormat::Html: {
        const ImageReader images = imagesBeside(file.parent_path());
        // The bytes go over undecoded and options.encoding is not consulted, so `out.encoding`
        // stays empty and the report has no "read as" line.
        return readHtmlBook(bytesOf(file), stem, &images);
    }
    case BookFormat::Markdown: {
        const std::string bytes = bytesOf(file);
        // The user's choice wins over the guess.
        const BookEncoding encoding = options.encoding.value_or(guessBookEncoding(bytes));
        if (encoding != BookEncoding::Utf8)
            out.encoding = encoding; // the report says it was not UTF-8
        const ImageReader images = imagesBeside(file.parent_path());
        return readMarkdownBook(textToUtf8(bytes, encoding), stem, &images);
    }
    case BookFormat::PlainText: {
        const std::string bytes = bytesOf(file);
        // Set even for UTF-8, unlike Markdown's, so a plain text's report always says how it was
        // read.
        out.encoding = options.encoding.value_or(guessBookEncoding(bytes));
        return readPlainTextBook(textToUtf8(bytes, *out.encoding), stem);
    }
    }
    return {};
}

} // namespace

namespace {

// "2 pictures: bookp1 (240x97), bookp2 (64x64)", then each image left out.
std::string picturesSaid(const ImportedBook& book) {
    std::string out;
    if (!book.pictures.empty()) {
        std::string each;
        // Names are held in calculator bytes and must be decoded to UTF-8 before they join the
        // report.
        for (const BookPicture& p : book.pictures)
            each += (each.empty() ? "" : ", ") + encodeUtf8(decodeCalc(p.name)) + " (" +
                    std::to_string(p.picture.width()) + "x" + std::to_string(p.picture.height()) +
                    ")";
        out += formatMessage(
                   translatePlural("%1 picture: %2", "%1 pictures: %2", book.pictures.size()),
                   {std::to_string(book.pictures.size()), each}) +
               "\n";
    }
    for (const std::string& one : book.picturesLeftOut)
        out += formatMessage(translate("picture left out: %1"), {one}) + "\n";
    return out;
}

// Every part ends its own lines, so an empty one leaves no blank line behind.
std::string reportOf(const ImportedBook& book) {
    const auto& encoding = book.encoding;
    const auto& text = book.text;
    const auto& notes = book.notes;
    std::string out;
    if (encoding)
        out += formatMessage(translate("read as %1"), {bookEncodingName(*encoding)}) + "\n";
    out += formatMessage(translatePlural("%1 chapter", "%1 chapters", text.chapters.size()),
                         {std::to_string(text.chapters.size())}) +
           ", " +
           formatMessage(translatePlural("%1 line", "%1 lines", text.lines.size()),
                         {std::to_string(text.lines.size())}) +
           "\n";
    for (const std::string& warning : book.warnings)
        out += warning + "\n";
    for (const std::string& note : notes)
        out += note + "\n";
    out += picturesSaid(book);
    out += text.report.describe();
    return out;
}

} // namespace

ImportedBook importBook(const std::filesystem::path& file, const BookImportOptions& options) {
    ImportedBook out;
    out.format = bookFormatOf(file);
    try {
        const Book book = readAny(file, options, out);
        // The HTML, Markdown and plain text readers are not handed the flag, so a cancel during
        // their work is noticed here, before the pictures are begun.
        if (options.cancel && *options.cancel)
            throw BookCancelled();
        // True as well for a book with no chapters at all.
        if (std::none_of(book.chapters.begin(), book.chapters.end(),
                         [](const BookChapter& c) { return !c.blocks.empty(); }))
            throw BookError(translate("it holds no text"));
        out.notes = book.notes;
        out.warnings = book.warnings;
        BookPictures pictures =
            picturesOfBook(book, proposedNameOfFile(file.stem().string()).name,
                           options.pictureWidth, options.pictureHeight, options.cancel);
        // Needs the pictures made first: nameOfImage tells, for each image of the book, the name
        // its picture got, or an empty one if it was left out.
        out.text = writeBookText(book, options.text, pictures.nameOfImage);
        out.pictures = std::move(pictures.pictures);
        out.picturesLeftOut = std::move(pictures.leftOut);
        // Must follow all the assignments above, since it counts and lists what `out` holds; run
        // earlier, it would report no chapters.
        out.report = reportOf(out);
    } catch (const BookError& e) {
        // The reason becomes the tail of the message: the book "a.txt" cannot be read: it holds no
        // text.
        throw BookError(formatMessage(translate("the book \"%1\" cannot be read: %2"),
                                      {nameOf(file), e.what()}));
    }
    return out;
}

} // namespace drova
