#include "core/book/BookImport.h"

#include "core/book/EpubBook.h"
#include "core/book/HtmlBook.h"
#include "core/book/MarkdownBook.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <system_error>
#include <variant>

namespace drova {

namespace {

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
    case BookFormat::Html:
        return readHtmlBook(bytesOf(file), stem);
    case BookFormat::Markdown: {
        const std::string bytes = bytesOf(file);
        const BookEncoding encoding = options.encoding.value_or(guessBookEncoding(bytes));
        if (encoding != BookEncoding::Utf8)
            out.encoding = encoding; // the report says it was not UTF-8
        return readMarkdownBook(textToUtf8(bytes, encoding), stem);
    }
    case BookFormat::PlainText: {
        const std::string bytes = bytesOf(file);
        out.encoding = options.encoding.value_or(guessBookEncoding(bytes));
        return readPlainTextBook(textToUtf8(bytes, *out.encoding), stem);
    }
    }
    return {};
}

} // namespace

namespace {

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
    out += text.report.describe();
    return out;
}

} // namespace

ImportedBook importBook(const std::filesystem::path& file, const BookImportOptions& options) {
    ImportedBook out;
    out.format = bookFormatOf(file);
    try {
        const Book book = readAny(file, options, out);
        if (options.cancel && *options.cancel)
            throw BookCancelled();
        if (std::none_of(book.chapters.begin(), book.chapters.end(),
                         [](const BookChapter& c) { return !c.blocks.empty(); }))
            throw BookError(translate("it holds no text"));
        out.notes = book.notes;
        out.warnings = book.warnings;
        out.text = writeBookText(book, options.text);
        out.report = reportOf(out);
    } catch (const BookError& e) {
        throw BookError(formatMessage(translate("the book \"%1\" cannot be read: %2"),
                                      {nameOf(file), e.what()}));
    }
    return out;
}

} // namespace drova
