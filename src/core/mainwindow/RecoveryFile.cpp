#include "core/mainwindow/RecoveryFile.h"

#include <charconv>

namespace drova {

namespace {

constexpr std::string_view kMagic = "DROVA-RECOVERY 1\n";

// A length in decimal and a line break, then that many bytes: any byte,
// line breaks included, may stand in a path or a text.
void putField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

std::optional<std::string> takeField(std::string_view& in) {
    const auto eol = in.find('\n');
    if (eol == std::string_view::npos)
        return std::nullopt;
    std::size_t size = 0;
    const auto [end, ec] = std::from_chars(in.data(), in.data() + eol, size);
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
    return out;
}

std::optional<RecoveredText> decodeRecovery(std::string_view bytes) {
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    bytes.remove_prefix(kMagic.size());
    auto path = takeField(bytes);
    auto text = path ? takeField(bytes) : std::nullopt;
    if (!text || !bytes.empty())
        return std::nullopt;
    return RecoveredText{std::move(*path), std::move(*text)};
}

} // namespace drova
