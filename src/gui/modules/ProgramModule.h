#pragma once

#include <QString>

#include <string>

namespace drova {

// A part of the program built as a module of its own (the link to the
// calculator, the book readers), loaded the first time it is needed and
// kept, so that start-up does not pay for its libraries. It is looked for
// beside the program (the build folder), then in the program's installed
// library folder. Answers the module's entry points (its symbol's answer),
// or nothing with `why` saying the reason.
const void* loadProgramModule(const char* file, const char* symbol, std::string& why);

// Where to look first: the tests' programs live in a folder of their own.
void setModuleFolder(const QString& folder);

} // namespace drova
