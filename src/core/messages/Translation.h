#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// The messages the core and drova-export show a person, in that person's
// language: the C library's gettext over one catalogue, "drova", so the core
// stays without Qt. English is the source; a message without a translation,
// or a build without gettext (Windows), shows it as written.
namespace drova {

// Marks a message kept in a table for the catalogue; translate() it where
// it is shown.
constexpr const char* translatableText(const char* english) {
    return english;
}

// The message's translation, or the message.
const char* translate(const char* english);
// The form for count (French takes the singular for 0 and 1).
const char* translatePlural(const char* singular, const char* plural, unsigned long count);

// pattern with %1, %2, ... replaced by the arguments, in whatever order the
// translation puts them; "%%" is one "%".
std::string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);

// Where the catalogues are for a program in folder: "locale" beside it (the
// build folder), else "../share/locale" (installed).
std::filesystem::path catalogueFolderFor(const std::filesystem::path& programFolder);
// Reads the catalogue from folder, in the language the system's locale asks
// for (LANG, LC_MESSAGES, LANGUAGE); language, when given, overrides it.
void useMessageCatalogue(const std::filesystem::path& folder, std::string_view language = {});

} // namespace drova
