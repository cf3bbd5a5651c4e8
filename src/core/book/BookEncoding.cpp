/*
 * Finds out which encoding a book's bytes are in and turns them into UTF-8. Plain text takes two
 * steps, guessBookEncoding and then textToUtf8 with the encoding guessed or asked for. Markup
 * takes one, markupToUtf8, which goes by the byte-order mark, then the declared name, then the
 * bytes themselves, and words its doubts for the report. One table ties the enum to the names
 * shown, the names ICU knows and the names a user may give.
 */
#include "core/book/BookEncoding.h"

#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace drova {

namespace {

// The character U+FEFF as each byte order stores it. Neither 0xFF nor 0xFE can occur in UTF-8, so
// these marks are never mistaken for UTF-8 text.
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char can give from 0x80 up.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Each encoding as the report names it and as ICU's converters do, with the
// names a user may give it (--encoding), lowered.
struct EncodingNames {
    BookEncoding encoding;
    const char* shown;
    const char* icu;
    std::initializer_list<std::string_view> given;
};
// The names given must stand here in lower case, since bookEncodingNamed lowers only what the user
// typed. UTF-8 stays the first row because namesOf falls back to it.
const EncodingNames kEncodings[] = {
    {BookEncoding::Utf8, "UTF-8", "UTF-8", {"utf-8", "utf8"}},
    {BookEncoding::Windows1252,
     "Windows-1252",
     "windows-1252",
     {"windows-1252", "cp1252", "win1252"}},
    {BookEncoding::Latin1,
     "Latin-1",
     "ISO-8859-1",
     {"latin-1", "latin1", "iso-8859-1", "iso8859-1"}},
    {BookEncoding::Utf16LE, "UTF-16LE", "UTF-16LE", {"utf-16le", "utf16le"}},
    {BookEncoding::Utf16BE, "UTF-16BE", "UTF-16BE", {"utf-16be", "utf16be"}},
};

const EncodingNames& namesOf(BookEncoding encoding) {
    for (const EncodingNames& names : kEncodings)
        if (names.encoding == encoding)
            return names;
    // Reached only by an encoding without a row: it would be shown and converted as UTF-8, so a
    // new enum value needs its row too.
    return kEncodings[0];
}

const char* icuName(BookEncoding encoding) {
    return namesOf(encoding).icu;
}

struct ConverterClose {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// Null when ICU has no converter of that name, which markupToUtf8 takes as an unknown declaration.
// An empty name would open ICU's default converter, so the caller rules that out first.
Converter converterNamed(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

std::string convert(std::string_view bytes, UConverter* converter) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter,
                                  status);
    std::string out;
    return text.toUTF8String(out);
}

std::string convert(std::string_view bytes, const char* name) {
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), name);
    std::string out;
    return text.toUTF8String(out);
}

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t at) {
    // The first byte gives the length to expect. 0x80-0xBF only continue a sequence, 0xC0 and 0xC1
    // could only begin an overlong one, and from 0xF5 on the code point would pass U+10FFFF.
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = b0 < 0x80   ? 1
                               : b0 < 0xC2 ? 0
                               : b0 < 0xE0 ? 2
                               : b0 < 0xF0 ? 3
                               : b0 < 0xF5 ? 4
                                           : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    // The length is only a promise until the bytes after it are checked: a Latin-1 "é" (0xE9)
    // before "t" asks for three bytes, but "t" continues nothing, so the answer is 0.
    return isValidUtf8(bytes.substr(at, length)) ? length : 0;
}

// UTF-8 where the bytes are UTF-8, each other byte as Windows-1252 reads it:
// a stray Latin-1 byte in a UTF-8 file, or a whole file of Windows-1252,
// comes through whole. `strays` counts the other bytes.
std::string utf8OrWindows1252(std::string_view bytes, std::size_t& strays) {
    strays = 0;
    if (isValidUtf8(bytes)) // the usual case: nothing to mend
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    strays = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t n = utf8SequenceAt(bytes, at)) {
            out.append(bytes.substr(at, n));
            at += n;
            continue;
        }
        // Only one byte is given up, so that the next one gets its own try. In 0xE9 0x20 0xC3 0xA9
        // the first byte is a stray read as "é", then the space and the two-byte "é" come through
        // as UTF-8, with `strays` at 1.
        ++strays;
        out += convert(bytes.substr(at, 1), "windows-1252");
        ++at;
    }
    return out;
}

// The value after `key` (`charset`, `encoding`) in a tag: `key = "value"`.
std::string valueAfter(std::string_view tag, std::string_view key) {
    // The tag must be lowered already, as the search minds case. Finding the key anywhere also
    // serves the http-equiv form: in content="text/html; charset=iso-8859-1" the value follows
    // "charset=" with no quote of its own, hence the optional quote below.
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos)
        return {};
    std::size_t i = at + key.size();
    const auto skipBlanks = [&] {
        while (i < tag.size() &&
               (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r'))
            ++i;
    };
    skipBlanks();
    if (i >= tag.size() || tag[i] != '=')
        return {};
    ++i;
    skipBlanks();
    if (i < tag.size() && (tag[i] == '"' || tag[i] == '\''))
        ++i;
    std::string value;
    // The value ends at the closing quote or at whatever else no encoding name holds, and at 40
    // characters at the latest.
    while (i < tag.size() && value.size() < 40 &&
           (std::isalnum(static_cast<unsigned char>(tag[i])) || tag[i] == '-' || tag[i] == '_' ||
            tag[i] == '.' || tag[i] == ':'))
        value += tag[i++];
    return value;
}

// The encoding the file declares in its first few kilobytes, lowered; empty
// when it declares none.
std::string declaredEncoding(std::string_view bytes) {
    const std::string head = lower(bytes.substr(0, 4096));
    std::size_t start = head.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && head.compare(start, 5, "<?xml") == 0) {
        // Without a "?>" in the head, `end` is npos and the length stays huge, so substr takes all
        // the rest. The same holds for an unclosed <meta> below.
        const std::size_t end = head.find("?>", start);
        const std::string value =
            valueAfter(std::string_view(head).substr(start, end - start), "encoding");
        if (!value.empty())
            return value;
    }
    // Every <meta> is tried, as the first may well be about something else, such as the viewport.
    // The 5 steps past "<meta" itself.
    for (std::size_t at = head.find("<meta"); at != std::string::npos;
         at = head.find("<meta", at + 5)) {
        const std::size_t end = head.find('>', at);
        const std::string value =
            valueAfter(std::string_view(head).substr(at, end - at), "charset");
        if (!value.empty())
            return value;
    }
    return {};
}

} // namespace

std::optional<BookEncoding> bookEncodingNamed(std::string_view name) {
    const std::string n = lower(name);
    for (const EncodingNames& names : kEncodings)
        for (const std::string_view given : names.given)
            if (n == given)
                return names.encoding;
    return std::nullopt;
}

const char* bookEncodingName(BookEncoding encoding) {
    return namesOf(encoding).shown;
}

// Runs from the surest sign to the weakest. Latin-1 and Windows-1252 differ only in 0x80-0x9F, so
// "caf\xE9" alone is called Latin-1, while a curly quote 0x93 beside it makes the text
// Windows-1252. Empty input counts as ASCII, thus UTF-8.
BookEncoding guessBookEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeBom))
        return BookEncoding::Utf16LE;
    if (bytes.starts_with(kUtf16BeBom))
        return BookEncoding::Utf16BE;
    // The editor's own rule (its mark, or valid UTF-8 with a character past
    // ASCII); a book all ASCII reads alike in each encoding, and is UTF-8.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || looksLikeUtf8(bytes))
        return BookEncoding::Utf8;
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are not Windows-1252 characters.
    const bool cp1252 = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b <= 0x9F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 &&
               b != 0x9D;
    });
    return cp1252 ? BookEncoding::Windows1252 : BookEncoding::Latin1;
}

std::string textToUtf8(std::string_view bytes, BookEncoding encoding) {
    const std::string_view mark = encoding == BookEncoding::Utf8      ? kUtf8Bom
                                  : encoding == BookEncoding::Utf16LE ? kUtf16LeBom
                                  : encoding == BookEncoding::Utf16BE ? kUtf16BeBom
                                                                      : std::string_view();
    // Only the mark of the encoding asked for is dropped; another one's mark is read as text.
    if (!mark.empty() && bytes.starts_with(mark))
        bytes.remove_prefix(mark.size());
    // When decodeUtf8 gives no text, control falls through to ICU, which puts U+FFFD for what it
    // cannot read.
    if (encoding == BookEncoding::Utf8)
        if (const auto text = decodeUtf8(bytes))
            return encodeUtf8(*text);
    return convert(bytes, icuName(encoding));
}

MarkupText markupToUtf8(std::string_view bytes) {
    // A mark outranks the declaration, which is then not even looked at, and leaves `guess` empty.
    for (const BookEncoding marked :
         {BookEncoding::Utf16LE, BookEncoding::Utf16BE, BookEncoding::Utf8}) {
        const std::string_view mark = marked == BookEncoding::Utf8      ? kUtf8Bom
                                      : marked == BookEncoding::Utf16LE ? kUtf16LeBom
                                                                        : kUtf16BeBom;
        if (bytes.starts_with(mark))
            return {textToUtf8(bytes, marked), bookEncodingName(marked), {}};
    }
    MarkupText out;
    std::string declared = declaredEncoding(bytes);
    // A declaration read through 8-bit bytes cannot be UTF-16's: browsers
    // take it for UTF-8; ISO-8859-1 is read as its superset, as they do.
    if (declared.starts_with("utf-16") || declared.starts_with("utf16"))
        declared = "utf-8";
    if (declared == "iso-8859-1" || declared == "latin1" || declared == "us-ascii" ||
        declared == "ascii")
        declared = "windows-1252";
    // A declared UTF-8 is not taken at its word: it goes on to the byte-by-byte reading below, as
    // no declaration does. Another name ICU knows is believed outright, whatever the bytes look
    // like.
    if (!declared.empty() && declared != "utf-8" && declared != "utf8") {
        if (const Converter converter = converterNamed(declared)) {
            out.utf8 = convert(bytes, converter.get());
            out.encoding = declared;
            return out;
        }
        out.guess = formatMessage(translate("its declared encoding \"%1\" is unknown"), {declared});
    }
    std::size_t strays = 0;
    out.utf8 = utf8OrWindows1252(bytes, strays);
    out.encoding = "UTF-8";
    // One stray is enough to name the whole Windows-1252, though its valid UTF-8 sequences were
    // still read as UTF-8.
    if (strays) {
        out.encoding = "Windows-1252";
        const std::string why =
            declared.empty()
                ? formatMessage(
                      translatePlural("it declares no encoding and %1 byte is not UTF-8",
                                      "it declares no encoding and %1 bytes are not UTF-8", strays),
                      {std::to_string(strays)})
                : formatMessage(
                      translatePlural("%1 byte is not UTF-8", "%1 bytes are not UTF-8", strays),
                      {std::to_string(strays)});
        // An unknown declaration may have left its reason already, and both are then told: its
        // declared encoding "foo" is unknown; 3 bytes are not UTF-8.
        out.guess = out.guess.empty() ? why : out.guess + "; " + why;
    }
    return out;
}

} // namespace drova
