/*
 * Cuts a long text into calculator variables, names them and writes them to disk. exportParts
 * splits and names through namedParts and puts a contents variable in front when a book came out
 * in several parts. The resulting list goes to writeParts, which makes one group file or separate
 * files, or to replaceSplitParts, which also removes leftovers of an earlier split. The order of
 * the list matters throughout, as names, targets and file images are matched to parts by position.
 */
#include "core/export/SplitExport.h"

#include "core/calculator/PartNames.h"
#include "core/files/FolderLocks.h"
#include "core/files/InputFile.h"
#include "core/files/Paths.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenLayout.h"
#include "core/varfile/FileImage.h"
#include "core/varfile/GroupFile.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/TextVariableReader.h"

#include <algorithm>

namespace drova {

std::vector<NamedPart> namedParts(const std::vector<std::string>& lines, std::string_view baseName,
                                  const SplitOptions& options) {
    auto parts = splitText(lines, options);
    // Names can only be asked for after the split, since the number of parts decides how much of
    // the base name is left: "chapters" in 5 parts gives "chapter1" to "chapter5", in 12 parts
    // "chapte1" to "chapte12".
    const auto names = partNames(baseName, static_cast<int>(parts.size()));
    std::vector<NamedPart> named;
    for (std::size_t i = 0; i < parts.size(); ++i)
        named.push_back({names[i], std::move(parts[i])});
    return named;
}

std::vector<NamedPart> exportParts(const std::vector<std::string>& lines, std::string_view name,
                                   CalcModel model, const PicturePlace& pictureFolder,
                                   const std::vector<ContentsEntry>& chapters) {
    const ScreenSize screen = screenSizeOf(model);
    PicturesBeside pictures(pictureFolder, screen.width, screen.height);
    SplitOptions options;
    // The chapters must come in ascending order of line: the splitter looks these starts up by
    // binary search, and withContents passes over the parts once.
    for (const ContentsEntry& chapter : chapters)
        options.chapterStarts.push_back(chapter.line);
    options.screen = screenSizeOf(model);
    // The callback refers to the local `pictures`, so these options must not outlive this call.
    if (!pictureFolder.empty())
        options.pictures = [&pictures](std::string_view path) { return pictures.find(path); };
    // The parts are numbered before the contents go in front, so the numbers count parts of the
    // text alone.
    return withContents(namedParts(lines, name, options), chapters, name);
}

// Centred, word wrap on, in the large font: "&C#W#3Contents#3".
const std::string& contentsHeading() {
    // isContentsVariable compares a first line with this string exactly. After a change here,
    // contents variables already written would no longer be recognised.
    static const std::string heading =
        std::string(tagOf(TagEffect::AlignCenter)) + std::string(tagOf(TagEffect::WordWrap)) +
        std::string(tagOf(TagEffect::FontLarge)) + "Contents" +
        std::string(tagOf(TagEffect::FontLarge));
    return heading;
}

std::vector<NamedPart> withContents(std::vector<NamedPart> parts,
                                    const std::vector<ContentsEntry>& chapters,
                                    std::string_view name) {
    if (parts.size() < 2 || chapters.empty())
        return parts;
    TextPart contents;
    contents.lines.add(contentsHeading());
    std::size_t part = 0;
    for (const ContentsEntry& chapter : chapters) {
        while (part + 1 < parts.size() &&
               static_cast<std::size_t>(parts[part + 1].part.firstLine) <= chapter.line)
            ++part;
        contents.lines.add(std::string(tagOf(TagEffect::AlignLeft)) + chapter.title + " - " +
                           parts[part].name);
    }
    // Ends the word wrap that the heading switched on.
    contents.lines.add(std::string(tagOf(TagEffect::WordWrap)));
    parts.insert(parts.begin(), {std::string(name), std::move(contents)});
    return parts;
}

WriteResult writeParts(const std::filesystem::path& target, const std::vector<NamedPart>& parts,
                       CalcModel model, bool asGroup, const std::string& folder,
                       const ReplaceOptions& options, const std::vector<TextPicture>& pictures) {
    if (asGroup)
        return writePartGroup(target, parts, model, folder, options, pictures);
    // A single part keeps the file name of `target`; several take only its folder and are named
    // after their variables. `folder` and `pictures` matter to a group file alone.
    if (parts.size() == 1)
        return writePartFiles({target}, parts, model, options);
    return writePartFiles(partFiles(target, parts, model), parts, model, options);
}

std::vector<std::filesystem::path> partFiles(const std::filesystem::path& where,
                                             const std::vector<NamedPart>& parts, CalcModel model) {
    std::vector<std::filesystem::path> files;
    for (const NamedPart& p : parts)
        files.push_back(where.parent_path() / pathOf(p.name + textExtensionOf(model)));
    return files;
}

namespace {

// The stems partNames gives `base` for every count of parts a text can
// have: "chapter" (up to 9), "chapte" (10 to 99), "chapt"...
std::vector<std::string> stemsOf(std::string_view base) {
    std::vector<std::string> stems;
    // The smallest count that splits, then the smallest of each further digit, as every digit may
    // cost the stem a letter. A short base gives the same stem for several counts, so repeats are
    // left out.
    for (const int count : {2, 10, 100, 1000, 10000}) {
        const std::string first = partNames(base, count).front();
        std::string stem = first.substr(0, first.size() - 1);
        if (std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.push_back(std::move(stem));
    }
    return stems;
}

// The parts "stem<from>", "stem<from+1>"... present in `folder` as text
// variables of that name, up to the first that is not.
void appendStale(const std::filesystem::path& folder, const std::string& stem, std::size_t from,
                 CalcModel model, std::vector<std::filesystem::path>& stale) {
    // The search ends at the first gap: with "book3" and "book5" there but no "book4", only
    // "book3" is listed. The limit on a name's length ends it in any case.
    for (std::size_t k = from;; ++k) {
        const std::string name = stem + std::to_string(k);
        if (name.size() > kVariableNameSize)
            break;
        const std::filesystem::path file = folder / pathOf(name + textExtensionOf(model));
        std::string bytes;
        if (readRegularFile(file, [&](std::string_view piece) {
                bytes.append(piece);
                return true;
            }))
            break; // no such file (or none we may read): the old set ends here
        const auto read = readTextVariable(bytes, textExtensionOf(model));
        // The name stored in the file must match as well, so a text variable merely renamed on
        // disk to look like a part is not listed for removal.
        if (!read || read.variable.name != name)
            break;
        stale.push_back(file);
    }
}

} // namespace

std::vector<std::filesystem::path> staleParts(const std::vector<std::filesystem::path>& written,
                                              const std::vector<NamedPart>& parts, CalcModel model,
                                              std::string_view baseName) {
    std::vector<std::filesystem::path> stale;
    if (parts.empty() || written.empty())
        return stale;
    // The set's stem: the first part's name without its "1".
    const std::string& first = parts.front().name;
    // A first name that does not end in "1" does not begin a numbered set, so nothing is looked
    // for.
    if (first.size() < 2 || first.back() != '1')
        return stale;
    const std::string stem = first.substr(0, first.size() - 1);
    const std::filesystem::path folder = written.front().parent_path();
    // After a new "book1" and "book2" the search begins at "book3", past the parts of the new set.
    appendStale(folder, stem, parts.size() + 1, model, stale);
    // Under another stem the whole set is old, so it is searched from 1. The current stem is
    // skipped, or the new parts themselves would be listed.
    for (const std::string& other : stemsOf(baseName))
        if (other != stem)
            appendStale(folder, other, 1, model, stale);
    return stale;
}

SplitWritten replaceSplitParts(const std::vector<std::filesystem::path>& targets,
                               const std::vector<NamedPart>& parts, CalcModel model,
                               std::string_view baseName, const ReplaceOptions& options) {
    SplitWritten out;
    if (targets.empty())
        return out;
    // Held until the function returns, so that finding, writing and removing are one step to
    // others that take this lock. The folder comes from the first target, so all targets must
    // share it.
    const FolderLocks lock({targets.front().parent_path()});
    const auto stale = staleParts(targets, parts, model, baseName);
    ReplaceOptions locked = options;
    // Tells the write that the lock is already held here.
    locked.folderLocked = true;
    out.result = writePartFiles(targets, parts, model, locked);
    // Nothing old is removed unless the new set was written, so a failed write does not cost the
    // user the earlier parts.
    if (!out.result)
        return out;
    for (const std::filesystem::path& old : stale) {
        std::error_code error;
        // remove also answers false, without an error, when the file is already gone; that counts
        // as removed. A real error stops the loop, leaving the remaining stale parts in place and
        // the earlier ones in `removed`.
        if (!std::filesystem::remove(old, error) && error) {
            out.notRemoved = old;
            out.removalError = error.message();
            return out;
        }
        out.removed.push_back(old);
    }
    return out;
}

WriteResult writePartFiles(const std::vector<std::filesystem::path>& targets,
                           const std::vector<NamedPart>& parts, CalcModel model,
                           const ReplaceOptions& options) {
    // Targets and images are paired by position, so `targets` must have one path for each part, in
    // the same order.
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
                           const ReplaceOptions& options,
                           const std::vector<TextPicture>& pictures) {
    // The entries point into `parts` and `pictures` instead of copying them. Both loops must
    // therefore go by reference: the address of a loop copy would dangle by the time the group is
    // written.
    std::vector<GroupText> texts;
    for (const NamedPart& p : parts)
        texts.push_back({folder, p.name, nullptr, &p.part.lines});
    for (const TextPicture& p : pictures)
        texts.push_back({p.folder, p.name, nullptr, nullptr, &p.picture});
    return writeGroupFile(target, texts, model, options);
}

} // namespace drova
