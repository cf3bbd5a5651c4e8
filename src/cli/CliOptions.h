#pragma once

#include "core/calculator/CalcModel.h"

#include <optional>
#include <string>
#include <vector>

namespace drova::cli {

inline constexpr const char* kProgram = "drova-export";
// --help, in the user's language.
std::string usage();

struct Options {
    std::vector<std::string> names;
    std::optional<std::string> group;
    std::string folder = "main";
    bool split = false;
    bool join = false;
    bool send = false;
    std::string cable = "silverlink:1";
    std::optional<std::string> output;
    std::optional<CalcModel> model;
    std::optional<std::string> screens;
    bool toText = false;
    bool check = false;
    bool utf8 = false;
    bool force = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> importBook; // --import: also the one input
    std::optional<std::string> encoding;   // a plain-text book's
    bool report = false;
    bool strongInverse = false;
    std::vector<std::string> inputs;
};

// --import with nothing to do but write the book's text.
inline bool importsOnly(const Options& o) {
    return o.importBook && !o.split && !o.group && !o.send && !o.check && !o.screens && !o.model &&
           o.names.empty();
}

struct UsageError {
    std::string message;
};

// The words after the program name, checked. A verb may come first, as the
// option it stands for: "check FILE" is "--check FILE", "join" is
// "--to-text --join", "screens DIR" "--screens DIR", "group OUT" "--group
// OUT"; "export", "to-text" and "send" likewise. Throws UsageError.
Options parse(const std::vector<std::string>& args);

} // namespace drova::cli
