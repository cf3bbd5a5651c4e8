/*
 * Builds the bytes of a calculator group file from several text and picture variables and writes
 * them to disk. groupFile gathers the variables by folder and brings each into its stored form
 * first, because the table of entries stands before the data and needs the size of every block. It
 * then lays out header and table, checks the total and appends the blocks. The offsets in the
 * table hold only while both passes walk folders and members in the same order. groupFileImage
 * joins the pieces into one buffer, and writeGroupFile hands the building to writeCalcFile.
 */
#include "core/varfile/GroupFile.h"

#include "core/files/InputFile.h"

#include "core/messages/Translation.h"
#include "core/varfile/CalcLines.h"
#include "core/varfile/FileImage.h"
#include "core/varfile/PictureVariableImage.h"
#include "core/varfile/TextVariableImage.h"

#include <algorithm>
#include <map>

namespace drova {

namespace {

constexpr std::string_view kComment = "Radirizori Varov Uderiv Text For Drova  ";
constexpr unsigned char kFolderType = 0x1F;
constexpr std::size_t kTableStart = 0x3C;
constexpr std::size_t kEntrySize = 16;

void putLe16(std::vector<unsigned char>& out, std::size_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void putLe32(std::vector<unsigned char>& out, std::size_t v) {
    putLe16(out, v & 0xFFFF);
    putLe16(out, (v >> 16) & 0xFFFF);
}

void putName(std::vector<unsigned char>& out, std::string_view name) {
    // A longer name is cut and a shorter one filled with zeros, so the type byte behind it stays
    // at a fixed place in the entry. A name that fills the field has no zero after it.
    const std::size_t used = std::min<std::size_t>(name.size(), kVariableNameSize);
    out.insert(out.end(), name.begin(), name.begin() + static_cast<long>(used));
    out.insert(out.end(), kVariableNameSize - used, 0x00);
}

void putEntry(std::vector<unsigned char>& out, std::size_t offset, std::string_view name,
              unsigned char type, std::size_t count) {
    putLe32(out, offset);
    putName(out, name);
    out.push_back(type);
    out.push_back(0x00);
    putLe16(out, count);
}

} // namespace

FileImage groupFile(const std::vector<GroupText>& texts, CalcModel model) {
    // Grouped by folder, the folders in the order they first come.
    std::vector<std::string> folders;
    // The map sorts by folder name, so the order of first appearance has to be kept apart in
    // folders. It holds pointers into texts, which must not change while the image is built.
    std::map<std::string, std::vector<const GroupText*>> byFolder;
    for (const GroupText& t : texts) {
        if (!byFolder.count(t.folder))
            folders.push_back(t.folder);
        byFolder[t.folder].push_back(&t);
    }
    // Each variable's lines, as the calculator holds them, or a picture's data.
    FileImage image;
    std::map<const GroupText*, const CalcLines*> linesOf;
    // A picture takes precedence over calcLines, and calcLines over lines; with neither of the
    // first two set, lines must not be null.
    std::map<const GroupText*, std::vector<unsigned char>> pictureOf;
    for (const GroupText& t : texts) // a text too large is refused as its data is put
        if (t.picture)
            pictureOf[&t] = pictureVariableData(*t.picture);
        else
            linesOf[&t] = t.calcLines ? t.calcLines : &image.keep(CalcLines::of(*t.lines));
    // A block: four zero bytes, the size word, the data and its checksum, as
    // the single-variable file has them.
    const auto blockSize = [&](const GroupText* t) {
        // Picture data already begins with its size word, so only a text adds 2 for it. A text
        // with 6 bytes of data takes 4 + 2 + 6 + 2 = 14 bytes.
        return t->picture ? 4 + pictureOf[t].size() + 2 : 4 + 2 + linesOf[t]->dataSize() + 2;
    };
    const std::size_t entries = texts.size() + folders.size();
    // The count is written as 16 bits: 65536 entries would be stored as 0.
    if (entries > kMaxGroupEntries)
        throw GroupTooLargeError(
            formatMessage(translate("A group file holds at most %1 entries (texts and their "
                                    "folders); this one would hold %2."),
                          {std::to_string(kMaxGroupEntries), std::to_string(entries)}));
    // The first block follows the table, the 4-byte file size and the 2-byte mark. Two texts in
    // one folder make 3 entries, so it starts at 60 + 48 + 6 = 114.
    std::size_t offset = kTableStart + kEntrySize * entries + 6;

    std::vector<unsigned char> out;
    const std::string signature = signatureOf(model);
    out.insert(out.end(), signature.begin(), signature.end());
    out.insert(out.end(), {0x01, 0x00});
    out.insert(out.end(), 8, 0x00); // no default folder in a group
    out.insert(out.end(), kComment.begin(), kComment.end());
    putLe16(out, entries);
    for (const std::string& folder : folders) {
        const auto& members = byFolder[folder];
        // The folder's entry has no block of its own: it carries the offset of its first member,
        // and its count tells a reader how many of the following entries belong to it.
        putEntry(out, offset, folder, kFolderType, members.size());
        for (const GroupText* t : members) {
            putEntry(out, offset, t->name, t->picture ? kPictureVariableType : kTextVariableType,
                     0);
            offset += blockSize(t);
        }
    }
    // Larger, and libtifiles, which link software reads a group with (our
    // own Send too), takes it for no calculator file at all.
    if (offset > kLargestGroupFile)
        throw GroupTooLargeError(formatMessage(
            translate("The group file would be %1 bytes, more than the %2 MiB link software "
                      "reads: write the parts as separate files, or the text as several "
                      "groups."),
            {std::to_string(offset), std::to_string(kLargestGroupFile >> 20)}));
    putLe32(out, offset); // the whole file's size
    out.insert(out.end(), {0xA5, 0x5A});
    image.append(std::move(out));
    for (const std::string& folder : folders)
        for (const GroupText* t : byFolder[folder]) {
            image.append({0x00, 0x00, 0x00, 0x00});
            if (!t->picture) {
                appendTextData(image, *linesOf[t]);
                continue;
            }
            // The size word at the front of the data is part of the sum; the four zero bytes
            // before it add nothing.
            std::vector<unsigned char> data = pictureOf[t];
            std::size_t sum = 0;
            for (const unsigned char b : data)
                sum += b;
            putLe16(data, sum & 0xFFFF);
            image.append(std::move(data));
        }
    return image;
}

std::vector<unsigned char> groupFileImage(const std::vector<GroupText>& texts, CalcModel model) {
    return groupFile(texts, model).joined();
}

WriteResult writeGroupFile(const std::filesystem::path& target, const std::vector<GroupText>& texts,
                           CalcModel model, const ReplaceOptions& options) {
    return writeCalcFile(
        target, [&] { return groupFile(texts, model); }, options);
}

} // namespace drova
