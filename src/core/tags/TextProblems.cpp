/*
 * Checks a text in one pass over its lines, then looks at what is still open at the end.
 * findProblems feeds the lines in order to one Finder, whose open pairs and running data size
 * carry over from line to line, so a pair may close on a later line than it opened. finish() adds
 * the unclosed pairs, sorts everything by position and gives the list away, so it is called once
 * and last.
 */
#include "core/tags/TextProblems.h"

#include "core/calc/CalcNames.h"
#include "core/calc/TextVariableImage.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/PreviewRules.h"

#include <algorithm>
#include <map>

namespace drova {

namespace {

// Where each pair was opened last, while it is open.
struct OpenPair {
    int line;
    int column;
};

bool isPair(const PreviewRule& rule) {
    return !rule.lineStart && rule.effect != PreviewEffect::Picture;
}

class Finder {
public:
    Finder(const PictureExists& pictureExists, std::size_t limit)
        : pictureExists_(pictureExists), limit_(limit) {}

    void line(int number, const std::string& raw) {
        // Columns count in the line as written; tags count in it as exported.
        const std::string_view text = trimForCalculator(raw);
        // The trimmed view has to point into raw: the distance between their starts is the number
        // of bytes cut from the front, and adding it turns a position in text into a column of
        // raw.
        const int offset = static_cast<int>(text.data() - raw.data());
        if (const auto nul = raw.find('\0'); nul != std::string::npos)
            add(number, static_cast<int>(nul),
                "a NUL character (code 0) would end the text on the calculator here");
        // The total starts at 3 and each line adds its trimmed length and 2: lines of 10 and 5
        // bytes give 3 + 12 + 7 = 22. overLimit_ keeps the message to the first line that passes
        // the limit.
        dataSize_ += text.size() + 2;
        if (!overLimit_ && dataSize_ > kMaxTextDataSize) {
            overLimit_ = true;
            add(number, 0,
                "the text is over the size of one calculator text variable (" +
                    std::to_string(kMaxTextDataSize) + " bytes of data) from this line on");
        }
        // Line-start tags leave this true, so several may follow one another, as in "&C&,"; plain
        // text, a pair or a picture ends the start of the line.
        bool atStart = true;
        for (std::size_t pos = 0; pos < text.size(); ++pos) {
            const char c = text[pos];
            const int column = offset + static_cast<int>(pos);
            if (c != '#' && c != '&') {
                atStart = false;
                continue;
            }
            if (pos + 1 >= text.size()) {
                add(number, column,
                    std::string("\"") + c + "\" at the end of the line starts no tag");
                continue;
            }
            const PreviewRule* rule = previewRuleAt(text, pos);
            const std::string tag(text.substr(pos, 2));
            // Only the "#" or "&" itself is passed here, so the next byte is examined anew and may
            // start a tag of its own.
            if (!rule) {
                add(number, column, "\"" + tag + "\" is no tag; it is shown as it stands");
                atStart = false;
                continue;
            }
            // Together with the loop's own step this passes both bytes of the tag.
            ++pos;
            if (rule->lineStart) {
                if (!atStart)
                    add(number, column,
                        "\"" + tag +
                            "\" counts only at the start of a line; here it is shown as text");
                continue;
            }
            atStart = false;
            if (rule->effect == PreviewEffect::Picture) {
                pos = picture(number, text, pos + 1, offset);
                continue;
            }
            // The same tag opens and closes, so its occurrences alternate: a third "#U" opens
            // again. Each tag is tracked by itself, so different pairs may overlap without a
            // message.
            if (isPair(*rule)) {
                if (const auto open = open_.find(tag); open != open_.end())
                    open_.erase(open);
                else
                    open_[tag] = {number, column};
            }
        }
    }

    std::vector<TextProblem> finish() {
        for (const auto& [tag, at] : open_)
            add(at.line, at.column,
                "\"" + tag + "\" is opened here and not closed by the end of the text");
        // Unclosed pairs are added last but belong where they were opened. The stable sort keeps
        // problems at the same position in the order they were found.
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const TextProblem& a, const TextProblem& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        if (problems_.size() > limit_)
            problems_.resize(limit_);
        return std::move(problems_);
    }

private:
    // The picture's path runs to the next space; answers where it ends.
    std::size_t picture(int number, std::string_view text, std::size_t from, int offset) {
        // With no space after the tag, find() answers npos and min() makes that the end of the
        // text.
        const std::size_t end = std::min(text.find(' ', from), text.size());
        const std::string_view path = text.substr(from, end - from);
        const int column = offset + static_cast<int>(from) - 2;
        const std::string_view name = pictureNameOf(path);
        // At most one problem is reported for a picture, the first that applies. The lookup gets
        // the whole path, the name check only what pictureNameOf() answers, and an empty function
        // is never called.
        if (path.empty()) {
            add(number, column, "\"&P\" names no picture");
        } else if (const NameCheck check = checkCalcName(name); !check.accepted()) {
            add(number, column, "the picture's name: " + check.message);
        } else if (pictureExists_ && !pictureExists_(path)) {
            add(number, column,
                "the picture \"" + std::string(path) + "\" is not found beside the text");
        }
        // The caller's loop still adds 1, so this stops one byte short of the space: for "&Pabc
        // d", from is 2, end is 5 and the answer 4, and the scan goes on at the space.
        return end == text.size() ? end : end - 1;
    }

    // The list stops growing at limit_ + 1 entries, which bounds its memory; finish() cuts the
    // extra one.
    void add(int line, int column, std::string message) {
        if (problems_.size() <= limit_)
            problems_.push_back({line, column, std::move(message)});
    }

    // Held by reference, so the caller's function has to outlive the Finder.
    const PictureExists& pictureExists_;
    std::size_t limit_;
    std::vector<TextProblem> problems_;
    std::map<std::string, OpenPair> open_;
    std::size_t dataSize_ = 3;
    bool overLimit_ = false;
};

} // namespace

std::vector<TextProblem> findProblems(const std::vector<std::string>& lines,
                                      const PictureExists& pictureExists, std::size_t limit) {
    Finder finder(pictureExists, limit);
    for (std::size_t i = 0; i < lines.size(); ++i)
        finder.line(static_cast<int>(i), lines[i]);
    return finder.finish();
}

} // namespace drova
