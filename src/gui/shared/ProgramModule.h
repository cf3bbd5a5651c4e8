#pragma once

#include <QString>

#include <mutex>
#include <stdexcept>
#include <string>

namespace drova {

// A part of the program built as a module of its own (the link to the
// calculator, the book readers), loaded the first time it is needed and
// kept, so that start-up does not pay for its libraries. It is looked for
// beside the program (the build folder), then in the program's installed
// library folder. Answers the module's entry points (its symbol's answer),
// or nothing with `why` saying the reason.
const void* loadProgramModule(const char* file, const char* symbol, std::string& why);

// A module's entry points, loaded the first time and kept: `Points` begins
// with its version, which must be `version`. Throws std::runtime_error
// "<what> could not be loaded: <reason>", which the command's error box shows.
// The messages of a module that did not load, in the window's language.
std::string moduleOfAnotherBuild();
std::string moduleNotLoaded(const std::string& what, const std::string& why);

template <class Points>
const Points& moduleEntryPoints(const char* file, const char* symbol, int version,
                                const std::string& what) {
    static std::mutex guard;
    static const Points* points = nullptr;
    static std::string why;
    const std::lock_guard lock(guard);
    if (!points && why.empty()) {
        points = static_cast<const Points*>(loadProgramModule(file, symbol, why));
        if (points && points->version != version) {
            points = nullptr;
            why = moduleOfAnotherBuild();
        }
    }
    if (!points)
        throw std::runtime_error(moduleNotLoaded(what, why));
    return *points;
}

// Where to look first: the tests' programs live in a folder of their own.
void setModuleFolder(const QString& folder);

} // namespace drova
