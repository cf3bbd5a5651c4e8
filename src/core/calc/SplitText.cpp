#include "core/calc/SplitText.h"

#include "core/screen/DisplayState.h"
#include "core/screen/PageStarts.h"

#include <algorithm>
#include <stdexcept>

namespace drova {

namespace {

// The most the closing tags can take: five styles and a full font nesting.
constexpr std::size_t kMaxClosing = 5 * 2 + 16 * 2;
constexpr std::size_t kLineCost = 2;  // the line break mark
constexpr std::size_t kFixedCost = 3; // the cursor and the first mark
// A cut at a page start is taken when it costs at most this part of a part.
constexpr std::size_t kPageSlackDivisor = 16;
// Text a part takes of a line at least, whatever the limit.
constexpr std::size_t kMinRoom = 16;

// A cut inside a line with no space to cut at: the parts join without one.
constexpr std::string_view kPartEndHardCut = "#W#W#W#W#W#W";

enum class Cut { LineEnd, AtSpace, Hard };

std::string_view markOf(Cut cut) {
    switch (cut) {
    case Cut::AtSpace:
        return kPartEndInsideLine;
    case Cut::Hard:
        return kPartEndHardCut;
    default:
        return kPartEndMark;
    }
}

// Where a part starts: a line, the byte of it, and the display there.
struct Start {
    std::size_t line = 0;
    std::size_t column = 0;
    DisplayState state;
    bool insideLine() const { return column > 0; }
};

// The first line of a part with the tags in force put in: line-start tags
// first, the line's own line-start tags next, then the styles.
std::string firstLineOf(std::string_view rest, const Start& at) {
    const std::string lineStart = lineStartTagsFor(at.state);
    const std::string styles = styleTagsFor(at.state);
    const std::size_t own = at.insideLine() ? 0 : lineStartTagsEnd(rest);
    std::string line;
    line.reserve(lineStart.size() + rest.size() + styles.size());
    line.append(lineStart).append(rest.substr(0, own)).append(styles).append(rest.substr(own));
    return line;
}

// A part's end: its mark and the closing tags after it, which must be those
// the display at the mark needs.
struct PartEnd {
    Cut cut;
    std::size_t markAt;
};

std::optional<PartEnd> partEndOf(const std::string& line) {
    const std::size_t at = line.rfind(kPartEndMark);
    if (at == std::string::npos)
        return std::nullopt;
    const auto closes = [&](std::size_t from) {
        for (std::size_t pos = from; pos < line.size(); pos += 2) {
            const PreviewRule* rule = previewRuleAt(line, pos);
            if (!rule || rule->lineStart || rule->effect == PreviewEffect::Picture ||
                rule->effect == PreviewEffect::WordWrap)
                return false;
        }
        return true;
    };
    if (!closes(at + kPartEndMark.size()))
        return std::nullopt;
    const std::string_view before = std::string_view(line).substr(0, at + kPartEndMark.size());
    if (before.ends_with(kPartEndHardCut))
        return PartEnd{Cut::Hard, before.size() - kPartEndHardCut.size()};
    if (before.ends_with(kPartEndInsideLine))
        return PartEnd{Cut::AtSpace, before.size() - kPartEndInsideLine.size()};
    return PartEnd{Cut::LineEnd, at};
}

// The end the joiner will read is the one put: text ending in tags like the
// mark's could read as another kind of end.
bool readsBack(const std::string& line, Cut cut, std::size_t markAt) {
    const auto end = partEndOf(line);
    return end && end->cut == cut && end->markAt == markAt;
}

std::string withEnd(std::string_view content, Cut cut, const DisplayState& state) {
    std::string line(content);
    line += markOf(cut);
    line += closingTagsFor(state);
    return line;
}

class Splitter {
public:
    Splitter(const std::vector<std::string>& lines, const SplitOptions& options)
        : options_(options) {
        lines_.reserve(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (const auto at = lines[i].find('\0'); at != std::string::npos)
                throw NulCharacterError({static_cast<int>(i), static_cast<int>(at)});
            lines_.push_back(trimForCalculator(lines[i]));
        }
    }

    std::vector<TextPart> run() {
        if (textSize() <= options_.limit) // one part, the text as it is
            return {TextPart{{lines_.begin(), lines_.end()}, 0, 0}};
        if (!options_.startsPage)
            pageStarts_ = linesStartingPages(lines_, options_.screen, options_.pictures);
        std::vector<TextPart> parts;
        Start at;
        for (;;) {
            TextPart part{{}, static_cast<int>(at.line), static_cast<int>(at.column)};
            const bool last = takePart(at, part);
            parts.push_back(std::move(part));
            if (last)
                return parts;
        }
    }

private:
    std::size_t textSize() const {
        std::size_t n = kFixedCost;
        for (const std::string_view line : lines_)
            n += line.size() + kLineCost;
        return n;
    }

    bool startsPage(std::size_t line) const {
        if (line == 0 || line >= lines_.size())
            return false;
        return options_.startsPage ? options_.startsPage(line) : bool(pageStarts_[line]);
    }

    // Fills the part that starts at `at` and moves `at` past it. Answers
    // true for the last part.
    bool takePart(Start& at, TextPart& part) {
        const std::string first = firstLineOf(lines_[at.line].substr(at.column), at);
        struct End {
            std::size_t line;
            std::size_t size; // of the lines up to it
        };
        std::vector<End> ends;
        std::size_t size = kFixedCost;
        DisplayState state = at.state;
        std::size_t over = at.line; // the first line that did not fit
        for (std::size_t j = at.line; j < lines_.size(); ++j) {
            over = j;
            const std::size_t length = j == at.line ? first.size() : lines_[j].size();
            if (j + 1 == lines_.size() && size + length + kLineCost <= options_.limit) {
                put(part, at, first, j);
                return true;
            }
            followTags(state, j == at.line ? lines_[j].substr(at.column) : lines_[j]);
            const std::size_t through = size + length + kLineCost;
            if (through + kPartEndMark.size() + closingTagsSize(state) > options_.limit)
                break;
            ends.push_back({j, through});
            size = through;
        }
        const auto stateAfter = [&](std::size_t line) {
            DisplayState s = at.state;
            for (std::size_t j = at.line; j <= line; ++j)
                followTags(s, j == at.line ? lines_[j].substr(at.column) : lines_[j]);
            return s;
        };
        const auto fine = [&](const End& e, const DisplayState& s) {
            const std::string_view content = e.line == at.line ? first : lines_[e.line];
            return readsBack(withEnd(content, Cut::LineEnd, s), Cut::LineEnd, content.size());
        };
        const End* chosen = nullptr;
        DisplayState chosenState;
        const std::size_t slack = options_.limit / kPageSlackDivisor;
        for (auto e = ends.rbegin(); e != ends.rend() && ends.back().size - e->size <= slack; ++e)
            if (startsPage(e->line + 1)) {
                if (DisplayState s = stateAfter(e->line); fine(*e, s)) {
                    chosen = &*e;
                    chosenState = std::move(s);
                    break;
                }
            }
        for (auto e = ends.rbegin(); e != ends.rend() && !chosen; ++e)
            if (DisplayState s = stateAfter(e->line); fine(*e, s)) {
                chosen = &*e;
                chosenState = std::move(s);
            }
        if (!chosen) // a line too long, or none whose end reads back: end inside one
            return cutInside(at, part, first, over);
        put(part, at, first, chosen->line);
        part.lines.back() = withEnd(part.lines.back(), Cut::LineEnd, chosenState);
        at = {chosen->line + 1, 0, std::move(chosenState)};
        return false;
    }

    void put(TextPart& part, const Start& at, const std::string& first, std::size_t lastLine) {
        part.lines.push_back(first);
        for (std::size_t j = at.line + 1; j <= lastLine; ++j)
            part.lines.emplace_back(lines_[j]);
    }

    // The part ends inside a line: the lines before it whole, then as much
    // of it as fits, cut at its last space that fits (the space is dropped and
    // comes back on joining), or anywhere without one. The line that did not
    // fit is tried first, then the lines before it.
    bool cutInside(Start& at, TextPart& part, const std::string& first, std::size_t over) {
        for (std::size_t line = over + 1; line-- > at.line;)
            if (endInside(at, part, first, line))
                return false;
        throw std::logic_error("a line could not be cut");
    }

    bool endInside(Start& at, TextPart& part, const std::string& first, std::size_t line) {
        std::size_t before = kFixedCost; // the whole lines before it
        for (std::size_t j = at.line; j < line; ++j)
            before += (j == at.line ? first.size() : lines_[j].size()) + kLineCost;
        const std::size_t start = line == at.line ? at.column : 0;
        const std::size_t tags = line == at.line ? first.size() - (lines_[line].size() - start) : 0;
        const std::size_t overhead =
            before + kLineCost + tags + kPartEndHardCut.size() + kMaxClosing;
        if (overhead + kMinRoom > options_.limit && line > at.line)
            return false;
        const std::size_t room =
            options_.limit > overhead + kMinRoom ? options_.limit - overhead : kMinRoom;
        const std::string_view text = lines_[line];
        if (text.size() <= start + 1)
            return false;
        const std::size_t most = std::min(text.size() - 1, start + room);
        // A space followed by text: the next part must not start with a blank
        // that its line would lose. Without one, anywhere but inside a tag.
        for (std::size_t c = most; c > start; --c)
            if (text[c] == ' ' && !isBlankForCalculator(text[c + 1]) &&
                tryCut(at, part, first, line, c, Cut::AtSpace))
                return true;
        for (std::size_t c = most; c > start; --c) {
            if (const PreviewRule* tag = previewRuleAt(text, c - 1); tag)
                continue;
            if (tryCut(at, part, first, line, c, Cut::Hard))
                return true;
        }
        return false;
    }

    bool tryCut(Start& at, TextPart& part, const std::string& first, std::size_t line,
                std::size_t cut, Cut kind) {
        const std::string_view text = lines_[line];
        const std::size_t start = line == at.line ? at.column : 0;
        DisplayState state = at.state;
        for (std::size_t j = at.line; j < line; ++j)
            followTags(state, j == at.line ? lines_[j].substr(at.column) : lines_[j]);
        followTags(state, text.substr(start, cut - start));
        const std::string_view piece = text.substr(start, cut - start);
        const std::string content = line == at.line ? firstLineOf(piece, at) : std::string(piece);
        std::string ended = withEnd(content, kind, state);
        if (!readsBack(ended, kind, content.size()))
            return false;
        if (line > at.line)
            put(part, at, first, line - 1);
        part.lines.push_back(std::move(ended));
        at = {line, kind == Cut::AtSpace ? cut + 1 : cut, state};
        return true;
    }

    const SplitOptions& options_;
    std::vector<std::string_view> lines_; // trimmed, as the calculator gets them
    std::vector<bool> pageStarts_;
};

} // namespace

std::size_t TextPart::dataSize() const {
    std::size_t n = kFixedCost;
    for (const std::string& line : lines)
        n += line.size() + kLineCost;
    return n;
}

std::vector<TextPart> splitText(const std::vector<std::string>& lines,
                                const SplitOptions& options) {
    return Splitter(lines, options).run();
}

bool endsAsSplitPart(const std::vector<std::string>& lines) {
    return !lines.empty() && partEndOf(lines.back()).has_value();
}

std::optional<std::vector<std::string>>
joinParts(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> whole;
    DisplayState state;
    std::optional<Cut> before; // how the previous part ended
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::vector<std::string> lines = parts[k];
        if (lines.empty())
            return std::nullopt;
        if (before) { // the tags the split put in front, exactly
            std::string& first = lines.front();
            const std::string lineStart = lineStartTagsFor(state);
            if (!first.starts_with(lineStart))
                return std::nullopt;
            first.erase(0, lineStart.size());
            const std::size_t own = *before == Cut::LineEnd ? lineStartTagsEnd(first) : 0;
            const std::string styles = styleTagsFor(state);
            if (std::string_view(first).substr(own).substr(0, styles.size()) != styles)
                return std::nullopt;
            first.erase(own, styles.size());
        }
        std::optional<Cut> after;
        if (k + 1 < parts.size()) {
            const auto end = partEndOf(lines.back());
            if (!end)
                return std::nullopt;
            const std::string closing = lines.back().substr(end->markAt + markOf(end->cut).size());
            lines.back().erase(end->markAt);
            after = end->cut;
            DisplayState endState = state;
            for (const std::string& line : lines)
                followTags(endState, line);
            if (closingTagsFor(endState) != closing)
                return std::nullopt;
            state = endState;
        }
        auto next = lines.begin();
        if (before && *before != Cut::LineEnd) {
            whole.back() += (*before == Cut::AtSpace ? " " : "") + *next;
            ++next;
        }
        whole.insert(whole.end(), next, lines.end());
        before = after;
    }
    return whole;
}

} // namespace drova
