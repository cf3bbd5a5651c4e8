/*
 * Reads text variables back from the bytes of calculator files. readTextVariable takes a file with
 * a single variable, readTextVariables also a group, passing a file with one entry on to the
 * former. Both find the model by the signature, then check the sizes before the fields that depend
 * on them, and answer with the first problem found as an error code and a message. The text data
 * is checked and cut into lines by readTextData in either case, which relies on its caller having
 * checked the bounds.
 */
#include "core/varfile/TextVariableReader.h"

#include "core/grammar/CalcLine.h"
#include "core/messages/Translation.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace drova {

namespace {

// Offsets of the single-variable layout the writer produces.
constexpr std::size_t kFolderAt = 10;
constexpr std::size_t kEntryCountAt = 58;
constexpr std::size_t kDataOffsetAt = 60;
constexpr std::size_t kNameAt = 64;
constexpr std::size_t kTypeAt = 72;
constexpr std::size_t kFileSizeAt = 76;
constexpr std::size_t kDataBlockAt = 82; // 4 zero bytes, then the data with its length
constexpr std::size_t kLengthAt = 86;
constexpr std::size_t kTextAt = 88;
constexpr std::size_t kTrailer = 2; // the checksum
constexpr std::size_t kCursorSize = 2;
constexpr std::size_t kEndMarkSize = 2;
constexpr std::size_t kEmptyDataSize = kTextDataOwnSize;

// Reads numbers and names out of the file's bytes without owning them, so the buffer must outlive
// it. The numeric accessors do not check the index: compare with size() before calling them.
class Bytes {
public:
    explicit Bytes(std::string_view b) : b_(b) {}
    std::size_t size() const { return b_.size(); }
    // Goes through unsigned char so that bytes from 0x80 up do not turn negative where char is
    // signed.
    unsigned at(std::size_t i) const { return static_cast<unsigned char>(b_[i]); }
    // Used for the size word of the data, which is big-endian, unlike the other numbers read here.
    // The bytes 01 02 give 258 here and 513 with le16.
    unsigned be16(std::size_t i) const { return at(i) << 8 | at(i + 1); }
    unsigned le16(std::size_t i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t le32(std::size_t i) const {
        return le16(i) | static_cast<std::uint32_t>(le16(i + 2)) << 16;
    }
    // A fixed-width, NUL-padded name field.
    std::string name(std::size_t at, std::size_t width) const {
        // A name that fills the whole width has no NUL; find then gives npos and the substr keeps
        // the entire field.
        const std::string_view field = b_.substr(at, width);
        return std::string(field.substr(0, field.find('\0')));
    }
    std::string_view view(std::size_t at, std::size_t n) const { return b_.substr(at, n); }

private:
    std::string_view b_;
};

ReadTextResult failure(ReadError error, std::string message) {
    ReadTextResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

std::optional<CalcModel> modelOf(const Bytes& b, std::string_view extension) {
    if (b.size() < 8)
        return std::nullopt;
    const std::string_view signature = b.view(0, 8);
    // The extension decides first, which matters if models share a signature. If it is unknown or
    // does not fit the signature, the first model with that signature is taken, so a renamed file
    // is still recognised.
    if (const auto byExtension = modelFromExtension(extension);
        byExtension && signatureOf(*byExtension) == signature)
        return byExtension;
    for (const CalcModel m : allCalcModels())
        if (signatureOf(m) == signature)
            return m;
    return std::nullopt;
}

std::string hex(unsigned v) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "0x";
    // Two digits up to 0xFF and four above, enough for the bytes and 16-bit sums shown in
    // messages: 0x1F stays 0x1F, and 0x155 becomes 0x0155.
    for (int shift = v > 0xFF ? 12 : 4; shift >= 0; shift -= 4)
        out += digits[(v >> shift) & 0xF];
    return out;
}

// Each line starts with a mark character, which is removed; any mark but a space is counted in
// markedLines. The text " A\rPB" gives the lines "A" and "B" and one marked line.
void splitLines(std::string_view text, TextVariable& v) {
    std::size_t start = 0;
    for (;;) {
        // Without another CR the line runs to the end of the text. A CR as the last byte still
        // yields one more, empty line, as the search then starts at the end.
        const std::size_t end = std::min(text.find('\r', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty()) {
            if (line.front() != ' ')
                ++v.markedLines;
            line.remove_prefix(1);
        }
        v.lines.emplace_back(line);
        if (end == text.size())
            return;
        start = end + 1;
    }
}

using Problem = std::pair<ReadError, std::string>;

// The text data whose size word stands at `at` (the checksum follows the
// data): checked and cut into lines. The caller has checked that it lies
// within the bytes.
std::optional<Problem> readTextData(const Bytes& b, std::size_t at, TextVariable& v) {
    const std::size_t dataSize = b.be16(at);
    // Also the end of the data. With the size word at 86 and 6 bytes of data, the data fills 88 to
    // 93 and the checksum stands at 94.
    const std::size_t checksumAt = at + 2 + dataSize;
    unsigned sum = 0;
    // Starts at the size word, as the writer's sum does, so a damaged length is caught too.
    for (std::size_t i = at; i < checksumAt; ++i)
        sum += b.at(i);
    sum &= 0xFFFF;
    if (const unsigned stored = b.le16(checksumAt); stored != sum)
        return Problem{
            ReadError::BadChecksum,
            formatMessage(
                translate("The file is damaged: its checksum is %1, its data sums to %2."),
                {hex(stored), hex(sum)})};
    // An empty document is written as 00 00 E0: the end mark overlaps the cursor.
    if (dataSize < kEmptyDataSize)
        return Problem{
            ReadError::EmptyData,
            formatMessage(translate("The text variable holds no text (%1 bytes of data)."),
                          {std::to_string(dataSize)})};
    // The size check above guarantees that these two bytes belong to the data.
    if (b.at(checksumAt - 2) != 0x00 || b.at(checksumAt - 1) != 0xE0)
        return Problem{ReadError::NoEndMark,
                       translate("The file is damaged: the text's end mark is missing.")};
    const std::size_t textStart = at + 2 + kCursorSize;
    // For the 3-byte data of an empty document the end mark starts before textStart, and the
    // length below would wrap; no line is added then. For 00 0E 20 41 00 E0 the view is the two
    // bytes " A".
    if (dataSize > kEmptyDataSize)
        splitLines(b.view(textStart, checksumAt - kEndMarkSize - textStart), v);
    return std::nullopt;
}

} // namespace

ReadTextResult readTextVariable(std::string_view bytes, std::string_view extension) {
    const Bytes b(bytes);
    const auto model = modelOf(b, extension);
    if (!model)
        return failure(ReadError::NotCalculatorFile,
                       translate("This is not a calculator file of the TI-89, TI-92, TI-92 Plus or "
                                 "Voyage 200: its signature is not one of theirs."));
    // Everything read at a fixed offset below, up to the size word at 86, lies within the first 88
    // bytes.
    if (b.size() < kTextAt)
        return failure(ReadError::Truncated,
                       formatMessage(translate("The file is cut short: it has %1 bytes, fewer than "
                                               "a calculator file's header."),
                                     {std::to_string(b.size())}));
    // Must come before the checks of type and sizes: with more entries the table is longer and
    // those fixed offsets hold other things.
    if (const unsigned count = b.le16(kEntryCountAt); count != 1)
        return failure(
            ReadError::GroupFile,
            count == 0 ? translate("The file holds no variable.")
                       : formatMessage(translate("This is a group file with %1 entries; only a "
                                                 "file with a single text variable can be opened."),
                                       {std::to_string(count)}));
    if (const unsigned type = b.at(kTypeAt); type != kTextVariableType)
        return failure(
            ReadError::NotText,
            formatMessage(translate("The variable is not a text (its type is %1, a text's is %2)."),
                          {hex(type), hex(kTextVariableType)}));
    const std::uint32_t declaredSize = b.le32(kFileSizeAt);
    // A file shorter than it declares is told apart from one that is longer, which is reported as
    // a mismatch further down.
    if (declaredSize > b.size())
        return failure(
            ReadError::Truncated,
            formatMessage(
                translate("The file is cut short: it has %1 bytes of the %2 it declares."),
                {std::to_string(b.size()), std::to_string(declaredSize)}));
    const std::size_t dataSize = b.be16(kLengthAt);
    ReadTextResult r;
    // Each field said apart: the one that disagrees is the one damaged.
    if (declaredSize != b.size())
        return failure(ReadError::LengthMismatch,
                       formatMessage(translate("The file is damaged: it has %1 bytes, but its "
                                               "size field says %2."),
                                     {std::to_string(b.size()), std::to_string(declaredSize)}));
    if (const std::uint32_t offset = b.le32(kDataOffsetAt); offset != kDataBlockAt)
        return failure(ReadError::LengthMismatch,
                       formatMessage(translate("The file is damaged: its variable's data is said "
                                               "to start at byte %1, where a text file's starts "
                                               "at byte %2."),
                                     {std::to_string(offset), std::to_string(kDataBlockAt)}));
    // An exact match keeps readTextData within the bytes: 6 bytes of data need a file of 88 + 6 +
    // 2 = 96. In the message, a file of 88 or 89 bytes has no room for a checksum, so 0 is given
    // instead of a wrapped difference.
    if (kTextAt + dataSize + kTrailer != b.size())
        return failure(
            ReadError::LengthMismatch,
            formatMessage(
                translate("The file is damaged: its text's length field says %1 bytes "
                          "of text data, but the file holds %2."),
                {std::to_string(dataSize),
                 std::to_string(b.size() < kTextAt + kTrailer ? 0
                                                              : b.size() - kTextAt - kTrailer)}));
    if (auto bad = readTextData(b, kLengthAt, r.variable))
        return failure(bad->first, bad->second);
    r.variable.model = *model;
    r.variable.folder = b.name(kFolderAt, 8);
    r.variable.name = b.name(kNameAt, 8);
    return r;
}

} // namespace drova

namespace drova {

namespace {

// The single-variable layout is this table with one entry: 60 + 16 = 76 is where kFileSizeAt finds
// the file's size.
constexpr std::size_t kTableAt = 60;
constexpr std::size_t kEntrySize = 16;
constexpr unsigned char kFolderType = 0x1F;
constexpr std::size_t kBlockHeader = 4; // zero bytes before each variable's size word

std::string entryName(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "\\" + name;
}

ReadTextsResult refused(ReadError error, std::string message) {
    ReadTextsResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

} // namespace

// All or nothing: one bad entry refuses the whole file, and the variables read before it are not
// returned.
ReadTextsResult readTextVariables(std::string_view bytes, std::string_view extension) {
    const Bytes b(bytes);
    const auto model = modelOf(b, extension);
    // The size is tested first because the count at 58 takes two bytes. A group holding one text
    // under a folder has two entries and so does not take this path.
    if (b.size() >= kEntryCountAt + 2 && model && b.le16(kEntryCountAt) == 1) {
        ReadTextResult one = readTextVariable(bytes, extension);
        if (!one)
            return refused(one.error, std::move(one.message));
        ReadTextsResult r;
        r.variables.push_back(std::move(one.variable));
        return r;
    }
    if (!model)
        return refused(ReadError::NotCalculatorFile,
                       translate("This is not a calculator file of the TI-89, TI-92, TI-92 Plus or "
                                 "Voyage 200: its signature is not one of theirs."));
    if (b.size() < kTableAt)
        return refused(ReadError::Truncated,
                       formatMessage(translate("The file is cut short: it has %1 bytes, fewer than "
                                               "a calculator file's header."),
                                     {std::to_string(b.size())}));
    const std::size_t entries = b.le16(kEntryCountAt);
    if (entries == 0)
        return refused(ReadError::BadTable, translate("The file holds no variable."));
    const std::size_t tableEnd = kTableAt + kEntrySize * entries;
    // The 6 bytes are the file size and the mark behind the table. With 3 entries the table ends
    // at 108, and the file needs at least 114 bytes.
    if (b.size() < tableEnd + 6)
        return refused(
            ReadError::Truncated,
            formatMessage(
                translate(
                    "The file is cut short: its table of %1 entries does not fit in its %2 bytes."),
                {std::to_string(entries), std::to_string(b.size())}));
    const std::uint32_t declaredSize = b.le32(tableEnd);
    if (declaredSize != b.size())
        return refused(
            declaredSize > b.size() ? ReadError::Truncated : ReadError::LengthMismatch,
            formatMessage(translate("The file's size field says %1 bytes; the file has %2."),
                          {std::to_string(declaredSize), std::to_string(b.size())}));
    if (b.at(tableEnd + 4) != 0xA5 || b.at(tableEnd + 5) != 0x5A)
        return refused(
            ReadError::BadTable,
            translate("The file is damaged: the mark after its table of entries is missing."));

    ReadTextsResult r;
    std::string folder;
    std::size_t folderLeft = 0; // variables its folder entry still announces
    // Where the next block has to start. It moves on only with variables, as folder entries have
    // no data of their own.
    std::size_t next = tableEnd + 6;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = kTableAt + kEntrySize * i;
        const std::string name = b.name(entry + 4, 8);
        const unsigned type = b.at(entry + 12);
        if (type == kFolderType) {
            // A new folder may not begin while the one before it still lacks variables.
            if (folderLeft > 0)
                return refused(
                    ReadError::BadTable,
                    formatMessage(translate("The folder %1 announces %2 more variable(s) than "
                                            "follow it before the folder %3."),
                                  {folder, std::to_string(folderLeft), name}));
            folder = name;
            folderLeft = b.le16(entry + 14);
            // Together with the check above this makes sure that no folder is left short after the
            // loop: each entry that follows is either a variable, which lowers folderLeft, or a
            // folder, which is refused while folderLeft is above 0.
            if (folderLeft > entries - i - 1)
                return refused(
                    ReadError::BadTable,
                    formatMessage(
                        translate(
                            "The folder %1 announces %2 variable(s); only %3 entries follow it."),
                        {name, std::to_string(folderLeft), std::to_string(entries - i - 1)}));
            continue;
        }
        // Once a folder has all the variables it announced, later ones belong to none: messages
        // show the bare name, and the variable is given the folder "main".
        const std::string shown = entryName(folderLeft > 0 ? folder : "", name);
        if (type != kTextVariableType)
            return refused(
                ReadError::NotText,
                formatMessage(
                    translate("The variable %1 is not a text (its type is %2, a text's is %3)."),
                    {shown, hex(type), hex(kTextVariableType)}));
        const std::uint32_t offset = b.le32(entry);
        // Blocks must follow each other without gap or overlap, in the order of the table.
        if (offset != next)
            return refused(
                ReadError::BadTable,
                formatMessage(translate("The data of the variable %1 is said to start at byte %2, "
                                        "not at %3 where the one before it ends."),
                              {shown, std::to_string(offset), std::to_string(next)}));
        // Makes sure the size word can be read before it is used to find the block's end.
        if (b.size() < next + kBlockHeader + 2)
            return refused(
                ReadError::Truncated,
                formatMessage(translate("The file is cut short in the variable %1."), {shown}));
        const std::size_t sizeAt = next + kBlockHeader;
        // With next at 114 the size word is at 118, and 6 bytes of data put the end at 118 + 2 + 6
        // + 2 = 128.
        const std::size_t end = sizeAt + 2 + b.be16(sizeAt) + kTrailer;
        // This is the bounds check that readTextData asks of its caller.
        if (end > b.size())
            return refused(
                ReadError::Truncated,
                formatMessage(
                    translate(
                        "The file is cut short in the variable %1: its data runs past the end."),
                    {shown}));
        TextVariable v;
        v.model = *model;
        v.folder = folderLeft > 0 ? folder : "main";
        v.name = name;
        if (auto bad = readTextData(b, sizeAt, v))
            return refused(bad->first,
                           formatMessage(translate("The variable %1: %2"), {shown, bad->second}));
        r.variables.push_back(std::move(v));
        if (folderLeft > 0)
            --folderLeft;
        next = end;
    }
    // Reached when each folder in the table announces 0 variables.
    if (r.variables.empty())
        return refused(ReadError::BadTable, translate("The file holds folders but no variable."));
    // next cannot be past the end, since each block was checked against the size, so the
    // difference in the message does not wrap.
    if (next != b.size())
        return refused(ReadError::LengthMismatch,
                       formatMessage(translate("The file has %1 byte(s) after its last variable."),
                                     {std::to_string(b.size() - next)}));
    return r;
}

} // namespace drova
