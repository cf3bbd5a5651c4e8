/*
 * Converts between a text file's bytes and the editor's characters, with a TextEncoding carrying
 * what is needed to write the file back in its form. readTextFile gets the bytes, settles the
 * encoding and decodes through textOfFile; fileBytesOf goes the other way. For 8-bit text,
 * firstUnencodable has to pass before anything is encoded.
 */
#include "core/text/TextFile.h"

#include "core/charset/CalcCharset.h"
#include "core/document/LineBreaks.h"
#include "core/messages/Translation.h"

namespace drova {

namespace {

// Whether a character may be shown in a message beside its code: not a
// control, nor one that turns the direction of the text around it.
bool showable(char32_t c) {
    // Left out, in order: the two ranges of control characters, the direction marks, embeddings
    // and overrides, the isolates, and the surrogates, which have no valid UTF-8 form.
    return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && !(c >= 0x200E && c <= 0x200F) &&
           !(c >= 0x202A && c <= 0x202E) && !(c >= 0x2066 && c <= 0x2069) &&
           !(c >= 0xD800 && c < 0xE000);
}

std::string crLfUtf8(std::u32string_view text, bool lfOnly) {
    const std::string utf8 = encodeUtf8(text);
    return lfOnly ? utf8 : withCrLf(utf8);
}

} // namespace

TextEncoding utf8EncodingOf(std::string_view bytes) {
    const auto lf = bytes.find('\n');
    // The first line feed decides for the whole file, so mixed breaks are written back in one
    // form. Without a line feed lfOnly is false, and new breaks become CR LF. The test for
    // position 0 keeps the look at the byte before inside the data.
    return {true, bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom,
            lf != std::string_view::npos && (lf == 0 || bytes[lf - 1] != '\r')};
}

std::variant<std::string, ReadFailure> readFileBytes(const std::filesystem::path& path) {
    std::string bytes;
    if (auto failure = readRegularFile(path, [&bytes](std::string_view piece) {
            bytes.append(piece);
            return true;
        }))
        return *failure;
    return bytes;
}

std::optional<std::u32string> textOfFile(std::string_view bytes, const TextEncoding& encoding) {
    if (!encoding.utf8)
        return decodeCalc(normalizeLineBreaks(bytes));
    // The mark is dropped whatever encoding.bom says; that flag matters just for writing.
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    return decodeUtf8(normalizeLineBreaks(bytes));
}

std::variant<TextFileRead, ReadFailure, TextFileDeclined>
readTextFile(const std::filesystem::path& path, const std::function<bool()>& asUtf8,
             const std::function<bool()>& withNul) {
    auto read = readFileBytes(path);
    if (auto* failure = std::get_if<ReadFailure>(&read))
        return std::move(*failure);
    const std::string& bytes = std::get<std::string>(read);
    if (bytes.find('\0') != std::string::npos && !withNul())
        return TextFileDeclined{};
    TextFileRead file;
    if (looksLikeUtf8(bytes) && asUtf8())
        file.encoding = utf8EncodingOf(bytes);
    auto text = textOfFile(bytes, file.encoding);
    if (!text) {
        // The encoding is reset along with the text, so that a later save writes 8-bit bytes and
        // not UTF-8.
        file.encoding = {};
        text = textOfFile(bytes, file.encoding);
    }
    file.text = std::move(*text);
    return file;
}

std::optional<UnencodableChar> firstUnencodable(std::u32string_view text) {
    int line = 0, column = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'\n' || text[i] == U'\r') {
            // CR LF is one break, as in the files.
            i += text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n' ? 2 : 1;
            ++line;
            column = 0;
            continue;
        }
        // Several characters may share one calculator code, and used then tells how many to pass
        // over. The column still grows by one, so it counts codes, not characters.
        std::size_t used = 1;
        if (!calcByteAt(text, i, &used))
            return UnencodableChar{text[i], line, column};
        i += used;
        ++column;
    }
    return std::nullopt;
}

std::string describe(const UnencodableChar& c) {
    // A character that may not be shown is named by its code alone.
    const std::string shown =
        showable(c.code) ? " (" + encodeUtf8(std::u32string_view(&c.code, 1)) + ")" : "";
    return formatMessage(
        translate("the character %1%2 on line %3, column %4 has no calculator code"),
        {codePointName(c.code), shown, std::to_string(c.line + 1), std::to_string(c.column + 1)});
}

std::variant<std::string, UnencodableChar> fileBytesOf(std::u32string_view text,
                                                       const TextEncoding& encoding) {
    // UTF-8 can hold what the calculator has no code for, so this branch makes no such check.
    if (encoding.utf8)
        return std::string(encoding.bom ? kUtf8Bom : "") + crLfUtf8(text, encoding.lfOnly);
    if (const auto bad = firstUnencodable(text))
        return *bad;
    return withCrLf(encodeCalc(text).bytes);
}

} // namespace drova
