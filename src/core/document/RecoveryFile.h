#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drova {

// What a recovery file keeps of an unsaved document: where it belongs (empty
// for an untitled one) and its text, both as UTF-8 so no character is lost.
struct RecoveredText {
    std::string documentPath;
    std::string text;
    // How the document's file is kept, so it is saved back the same way.
    bool utf8 = false;
    bool utf8Bom = false;
    bool lfOnly = false;
    bool operator==(const RecoveredText&) const = default;
};

std::string encodeRecovery(const RecoveredText& recovered);
// Nothing when the bytes are not a whole recovery file. Files of the first
// layout, without the encoding, read as 8-bit documents.
std::optional<RecoveredText> decodeRecovery(std::string_view bytes);

} // namespace drova
