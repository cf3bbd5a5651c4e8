#pragma once

#include <string>

namespace drova {

// The name of a document without a file.
inline constexpr const char* kUntitled = "[Untitled]";

// The part of a path after its last separator ('/' or '\').
std::string fileNamePart(const std::string& path);
// The path up to and with its last separator; empty when it has none.
std::string folderPart(const std::string& path);
// Appends the extension (with its dot) when the file name holds no "."; a dot
// in a folder name does not count.
std::string withDefaultExtension(const std::string& path, const std::string& extension);
// The name without the part from its last "."; a name without "." whole.
std::string withoutExtension(const std::string& name);

// File-dialog filters written as "description|pattern|description|pattern",
// in the form Qt's file dialogs take: "description (pattern);;...".
std::string toDialogFilter(const std::string& pairs);

} // namespace drova
