#pragma once

#include "core/calculator/CalcModel.h"
#include "core/export/SplitText.h"
#include "core/export/TextPictures.h"
#include "core/varfile/WriteTextVariable.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

// A part of a split text with the variable name it goes under.
struct NamedPart {
    std::string name;
    TextPart part;
};

// The parts of a text too long for one variable, named after `baseName`
// (calculator bytes) as partNames() names them. One part when it fits.
std::vector<NamedPart> namedParts(const std::vector<std::string>& lines, std::string_view baseName,
                                  const SplitOptions& options = {});

// The variables of a text as Export, Send and drova-export all cut it for
// `model`: where the pages start on that calculator's screen, with the
// pictures of its &P tags found in `pictureFolder` (none when it is empty).
// One part when the text fits one variable.
// A book's chapters, when given, start parts whenever a chapter fits in one,
// and a split book's parts come behind a variable of contents (withContents).
// A chapter of a book for the table of contents: its title (calculator
// bytes, written so that it reads as text) and the line where it starts.
struct ContentsEntry {
    std::string title;
    std::size_t line = 0;
};
std::vector<NamedPart> exportParts(const std::vector<std::string>& lines, std::string_view name,
                                   CalcModel model, const PicturePlace& pictureFolder,
                                   const std::vector<ContentsEntry>& chapters = {});

// The parts of a split book behind a first variable, named `name`, that
// holds its table of contents: each chapter's title and the variable that
// holds its start. One part stays as it is.
// The first line of that variable; a join of the parts leaves it out.
const std::string& contentsHeading();
inline bool isContentsVariable(const std::vector<std::string>& lines) {
    return !lines.empty() && lines.front() == contentsHeading();
}
std::vector<NamedPart> withContents(std::vector<NamedPart> parts,
                                    const std::vector<ContentsEntry>& chapters,
                                    std::string_view name);

// The file beside `where` (a file name whose folder is used) for each part:
// its variable name with the model's extension.
std::vector<std::filesystem::path> partFiles(const std::filesystem::path& where,
                                             const std::vector<NamedPart>& parts, CalcModel model);

// The files of an earlier split of the same name beside the parts just
// written: "book3.92t" and "book4.92t" after a new "book1" and "book2", and
// the whole earlier set where its stem was another ("chapte1" ... "chapte12"
// of "chapters" before "chapter1" ... "chapter5"), each a text variable of
// that name (a file of another kind is never taken for one). Removing them
// leaves the set whole, as a re-split means it.
std::vector<std::filesystem::path> staleParts(const std::vector<std::filesystem::path>& written,
                                              const std::vector<NamedPart>& parts, CalcModel model,
                                              std::string_view baseName);

// Writes the parts as their own files (all or none) and removes the stale
// parts of an earlier split, both while the folder is locked: two splits
// of one name at once take turns, never leaving parts of both texts.
struct SplitWritten {
    WriteResult result;
    std::vector<std::filesystem::path> removed;
    // A stale part that could not be removed, and why (the set is written).
    std::filesystem::path notRemoved;
    std::string removalError;
};
SplitWritten replaceSplitParts(const std::vector<std::filesystem::path>& targets,
                               const std::vector<NamedPart>& parts, CalcModel model,
                               std::string_view baseName, const ReplaceOptions& options = {});

// Writes each part as its own text-variable file, all or none.
WriteResult writePartFiles(const std::vector<std::filesystem::path>& targets,
                           const std::vector<NamedPart>& parts, CalcModel model,
                           const ReplaceOptions& options = {});

// Writes the parts as one group file, in `folder` on the calculator, with
// the pictures their tags name.
WriteResult writePartGroup(const std::filesystem::path& target, const std::vector<NamedPart>& parts,
                           CalcModel model, const std::string& folder = "main",
                           const ReplaceOptions& options = {},
                           const std::vector<TextPicture>& pictures = {});

// Writes the parts as export does: one group file at `target` (with the
// pictures), or each part its own file beside it (a single part at
// `target` itself).
WriteResult writeParts(const std::filesystem::path& target, const std::vector<NamedPart>& parts,
                       CalcModel model, bool asGroup, const std::string& folder = "main",
                       const ReplaceOptions& options = {},
                       const std::vector<TextPicture>& pictures = {});

} // namespace drova
