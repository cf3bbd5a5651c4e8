/*
 * Packs an unsaved document into one string of bytes and unpacks it again. A line with the
 * layout's number comes first, then path, text and flags, each led by its length, so nothing in
 * them needs escaping. Both directions must keep this order. Decoding gives a whole document or
 * nothing.
 */
#include "core/document/RecoveryFile.h"

#include <charconv>

namespace drova {

namespace {

constexpr std::string_view kMagic = "DROVA-RECOVERY 2\n";
constexpr std::string_view kFirstMagic = "DROVA-RECOVERY 1\n";

// A length in decimal and a line break, then that many bytes: any byte,
// line breaks included, may stand in a path or a text.
void putField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

// Cuts one field off the front of `in`, so calls in a row read the fields in turn; on failure `in`
// is left unmoved. "3\nabc" gives "abc".
std::optional<std::string> takeField(std::string_view& in) {
    const auto eol = in.find('\n');
    if (eol == std::string_view::npos)
        return std::nullopt;
    std::size_t size = 0;
    const auto [end, ec] = std::from_chars(in.data(), in.data() + eol, size);
    // The number must fill its line, so "3x" or an empty line is refused. The size is compared
    // with what is left instead of being added to a position, so a huge number cannot overflow.
    if (ec != std::errc() || end != in.data() + eol || size > in.size() - eol - 1)
        return std::nullopt;
    std::string field(in.substr(eol + 1, size));
    in.remove_prefix(eol + 1 + size);
    return field;
}

} // namespace

std::string encodeRecovery(const RecoveredText& recovered) {
    std::string out(kMagic);
    putField(out, recovered.documentPath);
    putField(out, recovered.text);
    // The encoding as three flags: UTF-8, byte-order mark, LF line breaks.
    putField(out, std::string{recovered.utf8 ? '1' : '0', recovered.utf8Bom ? '1' : '0',
                              recovered.lfOnly ? '1' : '0'});
    return out;
}

std::optional<RecoveredText> decodeRecovery(std::string_view bytes) {
    const bool first = bytes.substr(0, kFirstMagic.size()) == kFirstMagic;
    if (!first && bytes.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    // Both opening lines are equally long, so one length serves for either layout.
    bytes.remove_prefix(kMagic.size());
    auto path = takeField(bytes);
    auto text = path ? takeField(bytes) : std::nullopt;
    // The first layout has no flags, and "000" stands in for them.
    auto flags = text && !first ? takeField(bytes) : std::optional<std::string>("000");
    // Bytes left over after the last field also make the file invalid. A text is present only if
    // the path was, so both can be taken below.
    if (!text || !flags || flags->size() != 3 ||
        flags->find_first_not_of("01") != std::string::npos || !bytes.empty())
        return std::nullopt;
    RecoveredText recovered{std::move(*path), std::move(*text)};
    recovered.utf8 = (*flags)[0] == '1';
    recovered.utf8Bom = (*flags)[1] == '1';
    recovered.lfOnly = (*flags)[2] == '1';
    return recovered;
}

} // namespace drova
