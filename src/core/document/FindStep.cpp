#include "core/document/FindStep.h"

#include "core/document/EditorSurface.h"

#include <algorithm>

namespace drova {

namespace {

unsigned char fold(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 32);
    return c;
}

bool isWordChar(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool matchesAt(std::string_view text, std::string_view what, std::size_t at, bool matchCase) {
    for (std::size_t i = 0; i < what.size(); ++i) {
        const char a = text[at + i], b = what[i];
        if (matchCase ? a != b : fold(a) != fold(b))
            return false;
    }
    return true;
}

bool isWholeWord(std::string_view text, std::size_t at, std::size_t length) {
    const bool startOk = at == 0 || !isWordChar(text[at - 1]);
    const bool endOk = at + length >= text.size() || !isWordChar(text[at + length]);
    return startOk && endOk;
}

} // namespace

int findText(std::string_view text, std::string_view what, int from, int to, FindOptions options) {
    if (what.empty())
        return -1;
    const auto size = static_cast<long long>(text.size());
    const long long begin = std::clamp<long long>(from, 0, size);
    const long long end = std::clamp<long long>(to, 0, size);
    const auto n = static_cast<long long>(what.size());
    for (long long at = begin; at + n <= end; ++at) {
        const auto pos = static_cast<std::size_t>(at);
        if (matchesAt(text, what, pos, options.matchCase) &&
            (!options.wholeWord || isWholeWord(text, pos, what.size())))
            return static_cast<int>(at);
    }
    return -1;
}

int findLastText(std::string_view text, std::string_view what, int from, int to,
                 FindOptions options) {
    int last = -1;
    for (int at = findText(text, what, from, to, options); at >= 0;
         at = findText(text, what, at + 1, to, options))
        last = at;
    return last;
}

bool findAgainStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                   FindOptions options, bool backwards) {
    const std::string text = editor.wholeText();
    const int total = static_cast<int>(text.size());
    const int start = editor.selectionStart();
    int pos = backwards
                  ? findLastText(text, what, 0, start + static_cast<int>(what.size()) - 1, options)
                  : findText(text, what, start + 1, total, options);
    if (pos < 0) // round the end of the text
        pos = backwards ? findLastText(text, what, 0, total, options)
                        : findText(text, what, 0, total, options);
    if (pos < 0)
        return false;
    editor.setCaret(pos);
    editor.setSelectionLength(static_cast<int>(what.size()));
    progress.start = pos + 1;
    return true;
}

bool findNextStep(EditorSurface& editor, FindProgress& progress, std::string_view what,
                  FindOptions options) {
    const std::string text = editor.wholeText();
    const int total = static_cast<int>(text.size());
    const int pos = findText(text, what, progress.start, progress.start + total, options);
    if (pos >= 0) {
        editor.setCaret(pos);
        editor.setSelectionLength(static_cast<int>(what.size()));
    }
    progress.start = pos + 1;
    return pos >= 0;
}

} // namespace drova
