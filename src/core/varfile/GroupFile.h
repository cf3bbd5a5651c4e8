#pragma once

#include "core/calculator/CalcModel.h"
#include "core/varfile/WriteTextVariable.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace drova {

class CalcLines;
class ScreenBitmap;
class EditorSurface;
class FileImage;

// A group past what its count field or a reader takes: refused before any
// byte is written, with the reason.
class GroupTooLargeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// At most this many entries (texts and their folders): the count is 16 bits.
inline constexpr std::size_t kMaxGroupEntries = 0xFFFF;

// One text variable of a group file: its folder and name (calculator bytes,
// at most 8 each) and its text.
// The largest group file link software reads back: libtifiles refuses a
// larger one as "not a TI formatted file" (measured: 8,384,078 bytes read,
// 8,394,128 refused).
inline constexpr std::size_t kLargestGroupFile = 8u << 20;

struct GroupText {
    std::string folder = "main";
    std::string name;
    const EditorSurface* lines = nullptr;
    // Or the lines as the calculator holds them, when there is no surface.
    const CalcLines* calcLines = nullptr;
    // Or a picture variable (of a text's &P tag) instead of a text.
    const ScreenBitmap* picture = nullptr;
};

// The bytes of a group file (.92g, .89g, .9xg, .v2g) holding the texts, which
// link software sends at once: the texts grouped by folder in the order their
// folders first come, each with its own checksum. Throws TextTooLargeError or
// NulCharacterError for a text the calculator cannot hold, GroupTooLargeError
// for more entries than the count holds or a file larger than is read back.
std::vector<unsigned char> groupFileImage(const std::vector<GroupText>& texts, CalcModel model);
// The same in pieces, to be written without a copy into one buffer; the texts'
// CalcLines must outlive it.
FileImage groupFile(const std::vector<GroupText>& texts, CalcModel model);

// Writes a group file through the one replace-the-file routine.
WriteResult writeGroupFile(const std::filesystem::path& target, const std::vector<GroupText>& texts,
                           CalcModel model, const ReplaceOptions& options = {});

} // namespace drova
