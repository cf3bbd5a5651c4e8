#pragma once

#include "core/files/InputFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace drova {

// How a text file is kept: the calculator's 8-bit bytes with CR LF line
// breaks, or UTF-8 (with its byte-order mark, and with the line breaks, that
// the file had when it was read). The editor, Send and the exporter all read
// and write text files through here.
struct TextEncoding {
    bool utf8 = false;
    bool bom = false;
    bool lfOnly = false;
    bool operator==(const TextEncoding&) const = default;
};

// The UTF-8 reading of a file's bytes: its mark and its line breaks.
TextEncoding utf8EncodingOf(std::string_view bytes);

// A file's whole bytes, read as readRegularFile reads them.
std::variant<std::string, ReadFailure> readFileBytes(const std::filesystem::path& path);

// A text file read for the editor, in one call: its bytes (as
// readFileBytes), then the UTF-8 reading when they look like UTF-8 and
// `asUtf8` agrees, else each byte as the calculator's character (and so for
// UTF-8 that does not decode: no byte is lost). A file holding a NUL is read
// only when `withNul` agrees; else it is declined. The questions are asked
// only where they arise.
struct TextFileRead {
    std::u32string text; // line breaks as '\n'
    TextEncoding encoding;
};
struct TextFileDeclined {};
std::variant<TextFileRead, ReadFailure, TextFileDeclined>
readTextFile(const std::filesystem::path& path, const std::function<bool()>& asUtf8,
             const std::function<bool()>& withNul);

// The characters of a text file's bytes, line breaks as '\n' whatever their
// form (CR LF, LF, CR): each byte as the calculator's character, or UTF-8
// after its mark. Nothing when bytes read as UTF-8 are not UTF-8.
std::optional<std::u32string> textOfFile(std::string_view bytes, const TextEncoding& encoding);

// A character without a calculator code, with its place from 0.
struct UnencodableChar {
    char32_t code = 0;
    int line = 0;
    int column = 0;
};
std::optional<UnencodableChar> firstUnencodable(std::u32string_view text);
// "the character U+20AC (€) on line 3, column 7 has no calculator code": the
// one wording of the window, the problem list and the exporter.
std::string describe(const UnencodableChar& c);

// The bytes of the file that keeps a text in the encoding; for 8-bit, the
// first character without a code instead, and then nothing may be written.
std::variant<std::string, UnencodableChar> fileBytesOf(std::u32string_view text,
                                                       const TextEncoding& encoding);

} // namespace drova
