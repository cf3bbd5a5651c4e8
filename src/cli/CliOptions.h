#pragma once

#include "core/calculator/CalcModel.h"

#include <optional>
#include <string>
#include <vector>

namespace drova::cli {

inline constexpr const char* kProgram = "drova-export";
// --help, in the user's language.
std::string usage();

// Each verb's own options, as its subcommand and its option declare them.
struct GroupOptions {
    std::optional<std::string> file; // group OUT, --group OUT
    std::string folder = "main";
};
struct ToTextOptions {
    bool on = false; // to-text, --to-text
    bool join = false;
};
struct ScreensOptions {
    std::optional<std::string> folder; // screens DIR, --screens DIR
};
struct SendOptions {
    bool on = false; // send, --send
    std::string cable = "silverlink:1";
};
struct CheckOptions {
    bool on = false; // check, --check
};
struct PictureVerbOptions {
    bool on = false; // picture, --picture: the inputs are images
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> threshold; // a level (0-255), or dithering when none
    bool invert = false;
    bool toImage = false; // to-image, --to-image: the inputs are pictures
};
// The calculator's side, through the cable (--cable, -m).
struct CalculatorOptions {
    bool list = false;                     // list, --list
    bool receive = false;                  // receive, --receive: the inputs are variables
    std::optional<std::string> screenshot; // screenshot OUT, --screenshot OUT
    int scale = 1;
};
// thumbnail IN OUT, --thumbnail: the inputs are the file and the picture.
struct ThumbnailOptions {
    bool on = false;
    int size = 128; // --size: the square it fits in, at most 256 pixels
};
struct BookOptions {
    std::optional<std::string> file;     // import BOOK, --import BOOK: also the one input
    std::optional<std::string> encoding; // a plain-text book's
    bool report = false;
    bool strongInverse = false;
    bool joinedParagraphs = false;
};

struct Options {
    std::vector<std::string> inputs;
    // What the verbs that make calculator files share.
    std::vector<std::string> names;
    std::optional<CalcModel> model;
    std::optional<std::string> output;
    bool split = false;
    bool utf8 = false;
    bool force = false;
    GroupOptions group;
    ToTextOptions toText;
    ScreensOptions screens;
    SendOptions send;
    CheckOptions check;
    BookOptions book;
    PictureVerbOptions picture;
    CalculatorOptions calculator;
    ThumbnailOptions thumbnail;
    bool help = false;
    bool version = false;
};

// --import with nothing to do but write the book's text.
inline bool importsOnly(const Options& o) {
    return o.book.file && !o.split && !o.group.file && !o.send.on && !o.check.on &&
           !o.screens.folder && !o.model && o.names.empty();
}

struct UsageError {
    std::string message;
};

// The words after the program name, checked. A verb may come first (a
// subcommand: "check FILE", "join", "screens DIR", "group OUT", "import
// BOOK", "export", "to-text", "send"), or be given as its option anywhere
// ("--check FILE"); both mean the same. Throws UsageError.
Options parse(const std::vector<std::string>& args);

} // namespace drova::cli
