#pragma once

#include "cli/CliOptions.h"
#include "core/export/SplitExport.h"
#include "core/files/InputFile.h"
#include "core/files/ReplaceFile.h"
#include "link/Cables.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace drova {
class ExportLines;
}

namespace drova::cli {

// What every verb shares for one run over the inputs: the options, where
// to print, failing with the file's name and reason, and the rule that no
// output may be one of the inputs, or a file that another input of the same
// run has written, whatever names lead to it.
class CliContext {
public:
    CliContext(const Options& options, std::ostream& out, std::ostream& err);

    const Options& options() const { return o_; }
    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }
    CalcModel model() const { return o_.model.value_or(CalcModel::TI92); }

    // Says why `file` failed, escaped for a terminal; answers false.
    bool fail(const std::string& file, const std::string& why);
    // Writes `bytes` to standard output and flushes it; a failure is said
    // with the system's reason (a full disk, a closed pipe) and answers false.
    bool writeStandardOutput(std::string_view bytes);
    // Whether `target` may be written: not an input, not written already by
    // this run, and, without --force, not there.
    bool mayWrite(const std::string& target);
    void wrote(const std::string& target);
    // Without --force a file that appears while we write (another run, say)
    // is never replaced.
    ReplaceOptions replacing() const;
    // A name the calculator would change is warned of.
    void warnAboutName(const std::string& name);
    // Reads a text input into the lines the calculator gets: its bytes, or
    // with --utf8 its characters, refused whole when they cannot go.
    bool readText(const std::string& input, ExportLines& lines);
    // The text a book imported with --import gives (calculator bytes, CR LF
    // line breaks), read instead of the book's own file.
    void useImported(const std::string& input, std::string bytes,
                     std::vector<ContentsEntry> chapters, HeldImages pictures = {});
    const std::string* imported(const std::string& input) const;
    // The chapters of that book, which start parts and make its contents;
    // none for any other input.
    const std::vector<ContentsEntry>& chaptersOf(const std::string& input) const;
    // Where the pictures of an input's &P tags are found: beside it, and
    // for the imported book, its own pictures first.
    PicturePlace picturePlaceOf(const std::string& input) const;
    // The cable --cable names, or nothing, having said why.
    std::optional<CableChoice> cable();
    // Says why an exchange with the calculator failed, the library's words
    // after ours; answers false.
    bool failLink(const std::string& what, LinkResult result);
    // A build without the link (the Windows one) says so; answers false.
    bool failWithoutLink();

private:
    bool readUtf8(const std::string& input, ExportLines& lines);
    bool readBytes(const std::string& input, ExportLines& lines);

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<FileId> inputs_;
    std::vector<FileId> written_;
    std::string importedInput_;
    std::string importedBytes_;
    std::vector<ContentsEntry> importedChapters_;
    HeldImages importedPictures_;
};

// Calculator bytes as the terminal shows them.
std::string shown(std::string_view calcBytes);
// The variable name and the output file an input gives by default.
std::string defaultName(const std::string& input, std::ostream* warnings = nullptr);
std::string defaultOutput(const Options& o, const std::string& input);

} // namespace drova::cli
