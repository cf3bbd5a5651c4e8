#pragma once

#include <string>

namespace drova {

// The values the commands share for the whole run; what belongs to the
// document (its file, encoding, modified state) is the Document's.
struct AppState {
    int CurLine = 0;          // recorded caret line, from 0
    int CurColumn = 0;        // recorded caret column, from 0
    std::string PicturePath;  // last picture: folder, backslash, name
    std::string ProgramDir;   // folder of the program, ending with a separator
    std::string HuffTextPath; // the outside compressor
    int FindStart = 0;        // where the next search starts
};

// The name of a document without a file.
inline constexpr const char* kUntitled = "[Untitled]";

} // namespace drova
