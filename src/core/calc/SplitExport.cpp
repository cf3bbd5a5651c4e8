/*
 * Joins the splitting of a text to the writing of its parts, either as separate files or as one
 * group. namedParts() comes first; its result gives partFiles() the file names and both writers
 * the lines. The parts keep the text's order throughout.
 */
#include "core/calc/SplitExport.h"

#include "core/calc/FileImage.h"
#include "core/calc/GroupFile.h"
#include "core/calc/PartNames.h"
#include "core/calc/TextVariableImage.h"
#include "core/files/Paths.h"

namespace drova {

std::vector<NamedPart> namedParts(const std::vector<std::string>& lines, std::string_view baseName,
                                  const SplitOptions& options) {
    auto parts = splitText(lines, options);
    // The text is split first because the names depend on how many parts there are. A single part
    // is numbered too: "story" gives "story1".
    const auto names = partNames(baseName, static_cast<int>(parts.size()));
    std::vector<NamedPart> named;
    for (std::size_t i = 0; i < parts.size(); ++i)
        named.push_back({names[i], std::move(parts[i])});
    return named;
}

std::vector<std::filesystem::path> partFiles(const std::filesystem::path& where,
                                             const std::vector<NamedPart>& parts, CalcModel model) {
    std::vector<std::filesystem::path> files;
    // Only the folder of `where` counts; its own file name is dropped.
    for (const NamedPart& p : parts)
        files.push_back(where.parent_path() / pathOf(p.name + textExtensionOf(model)));
    return files;
}

WriteResult writePartFiles(const std::vector<std::filesystem::path>& targets,
                           const std::vector<NamedPart>& parts, CalcModel model,
                           const ReplaceOptions& options) {
    // The images follow the order of the parts, so the targets must be listed in that order too,
    // as partFiles() gives them.
    return writeCalcFiles(
        targets,
        [&] {
            std::vector<FileImage> images;
            for (const NamedPart& p : parts)
                images.push_back(textVariableFile(p.name, p.part.lines, model));
            return images;
        },
        options);
}

WriteResult writePartGroup(const std::filesystem::path& target, const std::vector<NamedPart>& parts,
                           CalcModel model, const std::string& folder,
                           const ReplaceOptions& options) {
    std::vector<GroupText> texts;
    for (const NamedPart& p : parts)
        texts.push_back({folder, p.name, nullptr, &p.part.lines});
    return writeGroupFile(target, texts, model, options);
}

} // namespace drova
