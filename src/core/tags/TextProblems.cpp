/*
 * Goes through a text once, line by line, and gathers what the calculator would show differently
 * or refuse. A Finder takes the lines in order, because open pairs and the data size carry over
 * from one line to the next. Each line is checked for a NUL, added to the size and split into tag
 * tokens. finish then reports the pairs left open, sorts, puts the size problem in front and cuts
 * the list to the limit.
 */
#include "core/tags/TextProblems.h"

#include "core/calculator/CalcNames.h"
#include "core/export/SplitText.h"
#include "core/grammar/TagTokens.h"
#include "core/messages/Translation.h"
#include "core/screen/CalcPicture.h"
#include "core/varfile/TextVariableImage.h"

#include <algorithm>
#include <map>
#include <optional>

namespace drova {

namespace {

// Where each pair was opened last, while it is open.
struct OpenPair {
    int line;
    int column;
};

// Serves one text: nothing resets its state, and finish moves the results out, so it is called
// once, after the last line.
class Finder {
public:
    Finder(const PictureExists& pictureExists, std::size_t limit)
        : pictureExists_(pictureExists), limit_(limit) {}

    void line(int number, const std::string& raw) {
        // Columns count in the line as written; the size counts it as exported.
        if (const auto nul = raw.find('\0'); nul != std::string::npos)
            add(number, static_cast<int>(nul),
                translate("a NUL character (code 0) would end the text on the calculator here"));
        dataSize_.add(raw);
        // Set once, so it names the line that first takes the total over the size. It is held
        // apart from the others because it must come first whatever its line.
        if (!sizeProblem_ && dataSize_.size() > kMaxTextDataSize)
            sizeProblem_ = TextProblem{
                number, 0,
                formatMessage(translate("the text is over the size of one calculator text variable "
                                        "(%1 bytes of data) from this line on"),
                              {std::to_string(kMaxTextDataSize)}),
                true};
        forEachTagToken(raw, [&](const TagToken& token) { this->token(number, raw, token); });
    }

    // `continued`: the text is a part of a split that the next part goes on
    // from; a pair open at its end is open in the next one too.
    std::vector<TextProblem> finish(std::size_t* total, bool continued) {
        for (const auto& [tag, at] : open_)
            if (!continued)
                add(at.line, at.column,
                    formatMessage(
                        translate("\"%1\" is opened here and not closed by the end of the text"),
                        {tag}));
        // Needed because open pairs are added last though they may start on early lines, and a
        // line's NUL is added before its tokens. Problems at the same place stay in the order they
        // were found.
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const TextProblem& a, const TextProblem& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        if (sizeProblem_) {
            // Done after the sort, which would otherwise move it among the others by line.
            problems_.insert(problems_.begin(), std::move(*sizeProblem_));
            // This one did not go through add, so it is counted here.
            ++found_;
        }
        // The list may hold one problem more than the limit, and the size problem besides; the
        // total still counts those cut off.
        if (problems_.size() > limit_)
            problems_.resize(limit_);
        if (total)
            *total = found_;
        return std::move(problems_);
    }

private:
    void token(int number, const std::string& raw, const TagToken& token) {
        const int column = static_cast<int>(token.start);
        // Just one byte when the "#" or "&" is the last of the line.
        const std::string tag = raw.substr(token.start, 2);
        switch (token.kind) {
        case TokenKind::CutShort:
            add(number, column,
                formatMessage(translate("\"%1\" at the end of the line starts no tag"), {tag}));
            break;
        case TokenKind::NotATag:
            // Before a space it is plainly text ("Tom & Jerry"), no tag mistyped.
            if (tag.size() < 2 || tag[1] != ' ')
                add(number, column,
                    formatMessage(translate("\"%1\" is no tag; it is shown as it stands"), {tag}));
            break;
        case TokenKind::Misplaced:
            add(number, column,
                formatMessage(
                    translate(
                        "\"%1\" counts only at the start of a line; here it is shown as text"),
                    {tag}));
            break;
        case TokenKind::Picture:
            picture(number, column, token.path);
            break;
        // The same tag opens and closes, so each occurrence flips the state. With "#U" at columns
        // 0, 5 and 9, the first opens, the second erases the entry and the third leaves 9 as the
        // place to report. Different tags are tracked apart, so they may overlap.
        case TokenKind::Toggle:
            if (const auto open = open_.find(tag); open != open_.end())
                open_.erase(open);
            else
                open_[tag] = {number, column};
            break;
        default:
            break;
        }
    }

    // Reports at most one problem a picture, the first that applies. The name rules are checked on
    // the name taken from the path, while the search gets the whole path.
    void picture(int number, int column, std::string_view path) {
        const std::string_view name = pictureNameOf(path);
        if (path.empty()) {
            add(number, column, translate("\"&P\" names no picture"));
        } else if (const NameCheck check = checkCalcName(name); !check.accepted()) {
            // The test of pictureExists_ itself comes before the call, since calling an empty
            // std::function throws.
            add(number, column,
                formatMessage(translate("the picture's name: %1"), {check.message}));
        } else if (pictureExists_ && !pictureExists_(path)) {
            add(number, column,
                formatMessage(translate("the picture \"%1\" is not found beside the text"),
                              {std::string(path)}));
        }
    }

    // Kept up to the limit (and one more, so that the sort keeps the first);
    // counted all the same.
    void add(int line, int column, std::string message) {
        // With a limit of 2, a problem is stored while the list holds 0, 1 or 2, so three are kept
        // at most; found_ rises for the rest too.
        ++found_;
        if (problems_.size() <= limit_)
            problems_.push_back({line, column, std::move(message)});
    }

    // A reference, so the caller's function has to outlive the Finder.
    const PictureExists& pictureExists_;
    std::size_t limit_;
    std::vector<TextProblem> problems_;
    std::map<std::string, OpenPair> open_;
    TextDataSize dataSize_;
    std::optional<TextProblem> sizeProblem_;
    std::size_t found_ = 0;
};

} // namespace

std::vector<TextProblem> findProblems(const std::vector<std::string>& lines,
                                      const PictureExists& pictureExists, std::size_t limit,
                                      std::size_t* total) {
    Finder finder(pictureExists, limit);
    for (std::size_t i = 0; i < lines.size(); ++i)
        finder.line(static_cast<int>(i), lines[i]);
    // The last line is trimmed first, so that the split's mark is looked for at the end of what
    // the calculator gets. The test for an empty text has to come before back().
    const bool continued =
        !lines.empty() && trimForCalculator(lines.back()).ends_with(partEndMark());
    return finder.finish(total, continued);
}

} // namespace drova
