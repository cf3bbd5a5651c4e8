#pragma once

#include <string>

namespace drova {

// The values the commands share for the whole run.
struct AppState {
    std::string DocPath;      // full path, "[Untitled]" when the document has no file
    std::string DocName;      // file-name part of DocPath, "[Untitled]" when none
    bool HasFileName = false; // Save writes without asking
    bool Modified = false;    // changed since the last New, Open or Save
    int CurLine = 0;          // recorded caret line, from 0
    int CurColumn = 0;        // recorded caret column, from 0
    std::string PicturePath;  // last picture: folder, backslash, name
    std::string ProgramDir;   // folder of the program, ending with a separator
    std::string HuffTextPath; // the outside compressor
    int FindStart = 0;        // where the next search starts
    std::string ImportedName; // variable name of an imported text, proposed while untitled
    bool Utf8 = false;        // the document's file is UTF-8, and is saved so
    bool Utf8Bom = false;     // ... starting with the byte-order mark
    bool LfOnly = false;      // ... with LF line breaks
};

inline constexpr const char* kUntitled = "[Untitled]";

} // namespace drova
