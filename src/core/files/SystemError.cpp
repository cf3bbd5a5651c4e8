/*
 * Looks up the system's message for an error code, through FormatMessageW and a conversion to
 * UTF-8 on Windows and strerror elsewhere.
 */
#include "core/files/SystemError.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstring>
#endif

namespace drova {

#ifdef _WIN32

std::string systemMessage(unsigned long code) {
    wchar_t buffer[512] = {};
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, buffer, DWORD(std::size(buffer)), nullptr);
    // An unknown code still yields a text that carries its number.
    if (n == 0)
        return "system error " + std::to_string(code);
    const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, int(n), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, buffer, int(n), text.data(), size, nullptr, nullptr);
    // Windows ends its messages like "Access is denied.\r\n"; trimmed, they fit inside a longer
    // sentence.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

#else

std::string systemMessage(unsigned long code) {
    return std::strerror(static_cast<int>(code));
}

#endif

} // namespace drova
