#pragma once

#include "cli/CliContext.h"
#include "core/varfile/TextVariableReader.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace drova::cli {

// Each verb of drova-export, over the run's shared context. Each answers
// false when its input failed, having said why.

// The default: a text as a calculator text file, or with --split as parts
// (files beside it, or one group with --group), or to standard output with
// -o -, or with --send through the cable.
bool exportText(CliContext& ctx, const std::string& input);

// --send: the file export would write, through the cable.
bool sendText(CliContext& ctx, const std::string& input, const std::string& name,
              const ExportLines& lines);

// --group without --split: every input one variable of one group file.
bool writeGroup(CliContext& ctx);

// --screens DIR: the calculator's screens of a text, one picture a page.
bool writeScreens(CliContext& ctx, const std::string& input);
// thumbnail IN OUT: a calculator text's first screen as a PNG, for a file manager.
bool writeThumbnail(CliContext& ctx);

// --check: the problems of one text, in the compiler's format that editors,
// grep and CI read; and the same as the export's warnings. False when there
// is any.
bool checkText(CliContext& ctx, const std::string& input);
bool printProblems(CliContext& ctx, const std::string& input, std::ostream& to,
                   const std::string& prefix);

// picture: an image (PNG, JPEG, GIF, BMP) as a calculator picture file;
// --to-image: a picture file back as a PNG.
bool writePicture(CliContext& ctx, const std::string& input);
bool writeImage(CliContext& ctx, const std::string& input);

// The calculator's side, through the cable: list, what it holds, a line a
// variable ("main\\notes TEXT 1234"); receive, the variables named, a text
// as --to-text writes it, a picture as a PNG, anything else as its file;
// screenshot, its screen as a PNG. Each answers false when it failed.
bool listCalculator(CliContext& ctx);
bool receiveFromCalculator(CliContext& ctx);
bool saveScreenshot(CliContext& ctx);
// --import BOOK: the book read and written as a calculator text; alone, into
// a text file (8-bit, CR LF) beside it or -o; with a verb, as that verb's
// input. Prints what it did (with --report, every character changed).
bool importBook(CliContext& ctx);

// --to-text: calculator text and group files back as text; with --join the
// parts of a split text, read from every input, joined once all are read.
class ToText {
public:
    explicit ToText(CliContext& ctx);
    bool one(const std::string& input);
    bool finish();
    // The variables of a calculator text or group file, or nothing, said.
    std::optional<std::vector<TextVariable>> readCalculatorFile(const std::string& input);

private:
    std::string textOf(const std::vector<std::string>& lines) const;
    bool writeText(const std::string& input, const std::string& target, const std::string& text,
                   const std::string& what);
    bool lastPartIsLast(const std::string& last);
    bool partsLieTogether();

    CliContext& ctx_;
    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<TextVariable> toJoin_;
    std::vector<std::string> joinSources_; // the input each of toJoin_ came from
    bool joinFailed_ = false;
};

} // namespace drova::cli
