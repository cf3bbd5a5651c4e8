/*
 * Looks up messages through gettext and fills in their arguments. useMessageCatalogue binds the
 * domain to a folder, such as the one catalogueFolderFor picks, and lookups made before that call
 * don't search that folder. A translated pattern then goes through formatMessage, which needs no
 * catalogue. Without gettext the lookups hand back the English text and binding does nothing.
 */
#include "core/messages/Translation.h"

#include <clocale>
#include <cstdlib>
#include <system_error>

#if __has_include(<libintl.h>)
#include <libintl.h>
#define DROVA_HAVE_GETTEXT 1
#endif

namespace drova {

namespace {

constexpr const char* kDomain = "drova";

} // namespace

const char* translate(const char* english) {
#ifdef DROVA_HAVE_GETTEXT
    return dgettext(kDomain, english);
#else
    return english;
#endif
}

const char* translatePlural(const char* singular, const char* plural, unsigned long count) {
#ifdef DROVA_HAVE_GETTEXT
    return dngettext(kDomain, singular, plural, count);
#else
    return count == 1 ? singular : plural;
#endif
}

std::string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // For "%0" the subtraction wraps to a huge index, so the range test must pass before
            // args is read. With two arguments "%2" takes index 1, while "%3" stays in the text as
            // written. Only one digit counts: "%10" is the first argument and a "0".
            const std::size_t index = std::size_t(next - '1');
            if (next >= '1' && next <= '9' && index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::filesystem::path catalogueFolderFor(const std::filesystem::path& programFolder) {
    std::error_code ignored;
    const std::filesystem::path beside = programFolder / "locale";
    if (std::filesystem::is_directory(beside, ignored))
        return beside;
    // For /usr/bin this gives /usr/share/locale. It is returned without a look at whether it
    // exists.
    return programFolder.parent_path() / "share" / "locale";
}

void useMessageCatalogue(const std::filesystem::path& folder, std::string_view language) {
#ifdef DROVA_HAVE_GETTEXT
    // Only the messages follow the locale: numbers and character classes
    // stay the C library's defaults, which the file formats rely on.
    std::setlocale(LC_MESSAGES, "");
    if (!language.empty()) {
        setenv("LANGUAGE", std::string(language).c_str(), 1);
        // gettext ignores LANGUAGE under the "C" locale.
        const char* now = std::setlocale(LC_MESSAGES, nullptr);
        if (now && (std::string_view(now) == "C" || std::string_view(now) == "POSIX"))
            std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    // The domain bound here must be the one translate and translatePlural pass.
    bindtextdomain(kDomain, folder.string().c_str());
    // The program writes UTF-8 whatever the locale's character set.
    bind_textdomain_codeset(kDomain, "UTF-8");
#else
    (void)folder;
    (void)language;
#endif
}

} // namespace drova
