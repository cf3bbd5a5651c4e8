#include "core/export/SplitText.h"

#include "core/grammar/CalcLine.h"

#include "core/parallel/InChunks.h"
#include "core/screen/DisplayState.h"
#include "core/screen/LineStates.h"
#include "core/screen/PageStarts.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace drova {

std::string_view partEndMark() {
    static const std::string mark = tagsOf(TagEffect::WordWrap, 2);
    return mark;
}

std::string_view partEndInsideLine() {
    static const std::string mark = tagsOf(TagEffect::WordWrap, 4);
    return mark;
}

namespace {

// The most the closing tags can take: five styles and a full font nesting.
constexpr std::size_t kMaxClosing = 5 * 2 + 16 * 2;
constexpr std::size_t kLineCost = kLineDataCost;
constexpr std::size_t kFixedCost = kTextDataOwnSize;
// A cut at a page start is taken when it costs at most this part of a part.
constexpr std::size_t kPageSlackDivisor = 16;
// Text a part takes of a line at least, whatever the limit.
constexpr std::size_t kMinRoom = 16;

// A cut inside a line with no space to cut at: the parts join without one.
std::string_view partEndHardCut() {
    static const std::string mark = tagsOf(TagEffect::WordWrap, 6);
    return mark;
}

enum class Cut { LineEnd, AtSpace, Hard };

std::string_view markOf(Cut cut) {
    switch (cut) {
    case Cut::AtSpace:
        return partEndInsideLine();
    case Cut::Hard:
        return partEndHardCut();
    default:
        return partEndMark();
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

// A part's first line, made only when the part takes it whole: the rest of
// a long line is much larger than a part, and copying it for every part
// made the split of one long line grow with the square of its length.
class FirstLine {
public:
    FirstLine(std::string_view rest, const Start& at)
        : rest_(rest), at_(at),
          tags_(lineStartTagsFor(at.state).size() + styleTagsFor(at.state).size()) {}
    std::size_t size() const { return tags_ + rest_.size(); }
    std::size_t tagsSize() const { return tags_; }
    std::string text() const { return firstLineOf(rest_, at_); }

private:
    std::string_view rest_;
    const Start& at_;
    std::size_t tags_;
};

// A part's end: its mark and the closing tags after it, which must be those
// the display at the mark needs.
struct PartEnd {
    Cut cut;
    std::size_t markAt;
};

std::optional<PartEnd> partEndOf(const std::string& line) {
    const std::size_t at = line.rfind(partEndMark());
    if (at == std::string::npos)
        return std::nullopt;
    const auto closes = [&](std::size_t from) {
        for (std::size_t pos = from; pos < line.size(); pos += 2) {
            const TagRule* rule = tagRuleAt(line, pos);
            if (!rule || rule->lineStart || rule->effect == TagEffect::Picture ||
                rule->effect == TagEffect::WordWrap)
                return false;
        }
        return true;
    };
    if (!closes(at + partEndMark().size()))
        return std::nullopt;
    const std::string_view before = std::string_view(line).substr(0, at + partEndMark().size());
    if (before.ends_with(partEndHardCut()))
        return PartEnd{Cut::Hard, before.size() - partEndHardCut().size()};
    if (before.ends_with(partEndInsideLine()))
        return PartEnd{Cut::AtSpace, before.size() - partEndInsideLine().size()};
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

// How strict a cut inside a line is.
enum class CutRule {
    // The two pieces read as the whole line did: no tag or picture path is
    // split, and the next part starts neither with a line-start tag (which the
    // whole line shows as text) nor with a blank.
    ReadsAsTheWhole,
    // Only no tag split: for a line that allows no other cut (a picture path
    // or a run of blanks longer than a part). Every byte is still kept.
    KeepsTheTags,
};

// Whether a part may end at byte `cut` of `line`, the next part going on from
// byte `rest`; picture paths are looked for from byte `from`.
bool mayCutAt(std::string_view line, std::size_t from, std::size_t cut, std::size_t rest,
              CutRule rule) {
    if (rest >= line.size() || (cut > 0 && tagRuleAt(line, cut - 1)))
        return false;
    if (rule == CutRule::KeepsTheTags)
        return true;
    if (isBlankForCalculator(line[rest]))
        return false;
    if (const TagRule* tag = tagRuleAt(line, rest); tag && tag->lineStart)
        return false;
    return !cutsPicturePath(line, from, cut);
}

// What a part holds: its first line (the tags in force put in), the whole
// lines after it up to `end`, then its last line with the part's end, if it
// has one of its own.
struct PartPlan {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string first;
    std::size_t end = 0;
    std::optional<std::string> ending;
};

// Fewer lines than this are not worth a thread of their own.
constexpr std::size_t kLinesPerChunk = 8192;

class Splitter {
public:
    Splitter(const std::vector<std::string>& lines, const SplitOptions& options)
        : options_(options), lines_(lines.size()) {
        // Trimmed on every core; the first NUL of the text is the one told.
        std::mutex nulLock;
        std::optional<TextPlace> nul;
        // What the pages need of each line is found in the same pass, while
        // its bytes are at hand.
        const bool measure = !options_.startsPage;
        const std::size_t fit = usualWrapFit(options_.screen);
        if (measure)
            facts_ = std::make_unique_for_overwrite<LineFacts[]>(lines.size());
        inChunks(lines.size(), kLinesPerChunk, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                if (const auto at = lines[i].find('\0'); at != std::string::npos) {
                    const std::lock_guard lock(nulLock);
                    if (!nul || static_cast<std::size_t>(nul->line) > i)
                        nul = TextPlace{static_cast<int>(i), static_cast<int>(at)};
                    return;
                }
                lines_[i] = trimForCalculator(lines[i]);
                if (measure)
                    facts_[i] = lineFactsOf(lines_[i], fit);
            }
        });
        if (nul)
            throw NulCharacterError(*nul);
    }

    std::vector<TextPart> run() {
        if (textSize() <= options_.limit) // one part, the text as it is
            return {build(
                {0, 0, std::string(lines_.empty() ? "" : lines_[0]), lines_.size(), std::nullopt})};
        if (options_.startsPage)
            states_ = LineStates::of(lines_);
        else
            pageStarts_ = linesStartingPages(lines_, facts_.get(), options_.screen,
                                             options_.pictures, &states_);
        // Where each part goes, in order; then the parts, on every core.
        std::vector<PartPlan> plans;
        Start at;
        for (bool last = false; !last;) {
            plans.push_back({at.line, at.column, {}, 0, std::nullopt});
            last = takePart(at, plans.back());
        }
        // What the cuts needed goes before the parts take their room, which
        // it can then give them.
        facts_.reset();
        std::vector<TextPart> parts(plans.size());
        inChunks(plans.size(), 1, [&](std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k)
                parts[k] = build(plans[k]);
        });
        return parts;
    }

private:
    std::size_t textSize() const {
        std::size_t n = kFixedCost;
        for (const std::string_view line : lines_)
            n += line.size() + kLineCost;
        return n;
    }

    bool startsChapter(std::size_t line) const {
        return std::binary_search(options_.chapterStarts.begin(), options_.chapterStarts.end(),
                                  line);
    }

    // Whether the chapter from `line` to the next fits in a part of its own,
    // with room for the tags in force that open it and those that close it.
    bool chapterFits(std::size_t line) const {
        const auto next =
            std::upper_bound(options_.chapterStarts.begin(), options_.chapterStarts.end(), line);
        const std::size_t end = next == options_.chapterStarts.end() ? lines_.size() : *next;
        std::size_t size = kFixedCost + partEndMark().size() + 2 * kMaxClosing;
        for (std::size_t j = line; j < end && size <= options_.limit; ++j)
            size += lines_[j].size() + kLineCost;
        return size <= options_.limit;
    }

    bool startsPage(std::size_t line) const {
        if (line == 0 || line >= lines_.size())
            return false;
        return options_.startsPage ? options_.startsPage(line) : bool(pageStarts_[line]);
    }

    // The display after a line of the part that starts at `at`. Cuts that
    // keep every line reading as in the whole text leave it the whole text's;
    // after a cut that could not, each part's own tags are followed.
    const DisplayState& stateAfter(const Start& at, std::size_t line) {
        if (!followParts_)
            return states_.after(line);
        while (partStates_.size() <= line - at.line) {
            DisplayState s = partStates_.empty() ? at.state : partStates_.back();
            const std::size_t j = at.line + partStates_.size();
            followTags(s, j == at.line ? lines_[j].substr(at.column) : lines_[j]);
            partStates_.push_back(std::move(s));
        }
        return partStates_[line - at.line];
    }

    // Fills the part that starts at `at` and moves `at` past it. Answers
    // true for the last part.
    bool takePart(Start& at, PartPlan& part) {
        partStates_.clear();
        const FirstLine first(lines_[at.line].substr(at.column), at);
        struct End {
            std::size_t line;
            std::size_t size; // of the lines up to it
        };
        std::vector<End> ends;
        std::size_t size = kFixedCost;
        std::size_t over = at.line; // the first line that did not fit
        for (std::size_t j = at.line; j < lines_.size(); ++j) {
            over = j;
            const std::size_t length = j == at.line ? first.size() : lines_[j].size();
            if (j + 1 == lines_.size() && size + length + kLineCost <= options_.limit) {
                put(part, first.text(), j + 1);
                return true;
            }
            // Well inside the limit the closing tags need not be known.
            const std::size_t through = size + length + kLineCost;
            if (through + partEndMark().size() + kMaxClosing > options_.limit &&
                through + partEndMark().size() + closingTagsSize(stateAfter(at, j)) >
                    options_.limit)
                break;
            ends.push_back({j, through});
            size = through;
        }
        // Within a part's size, so cheap to make.
        const std::string firstText = ends.empty() ? std::string() : first.text();
        const auto fine = [&](const End& e) {
            const std::string_view content = e.line == at.line ? firstText : lines_[e.line];
            return readsBack(withEnd(content, Cut::LineEnd, stateAfter(at, e.line)), Cut::LineEnd,
                             content.size());
        };
        const End* chosen = nullptr;
        // The last chapter that starts within reach starts the next part, when
        // it fits in one: a chapter is then never cut in two.
        for (auto e = ends.rbegin(); e != ends.rend(); ++e)
            if (startsChapter(e->line + 1)) {
                if (chapterFits(e->line + 1) && fine(*e))
                    chosen = &*e;
                break;
            }
        const std::size_t slack = options_.limit / kPageSlackDivisor;
        for (auto e = ends.rbegin();
             !chosen && e != ends.rend() && ends.back().size - e->size <= slack; ++e)
            if (startsPage(e->line + 1) && !isHeadingLine(lines_[e->line]) && fine(*e)) {
                chosen = &*e;
                break;
            }
        // A heading never ends a part (it would stand alone at a part's
        // bottom, its text in the next): the line before it does, where one can.
        const auto heading = [&](const End& e) { return isHeadingLine(lines_[e.line]); };
        for (auto e = ends.rbegin(); e != ends.rend() && !chosen; ++e)
            if (!heading(*e) && fine(*e))
                chosen = &*e;
        for (auto e = ends.rbegin(); e != ends.rend() && !chosen; ++e)
            if (fine(*e))
                chosen = &*e;
        if (!chosen) // a line too long, or none whose end reads back: end inside one
            return cutInside(at, part, first, over);
        const DisplayState end = stateAfter(at, chosen->line);
        const std::string_view last = chosen->line == at.line ? firstText : lines_[chosen->line];
        put(part, firstText, chosen->line, withEnd(last, Cut::LineEnd, end));
        at = {chosen->line + 1, 0, end};
        return false;
    }

    // The part's lines from its first up to `end`, then `ending` if any.
    static void put(PartPlan& plan, std::string first, std::size_t end,
                    std::optional<std::string> ending = std::nullopt) {
        plan.first = std::move(first);
        plan.end = end;
        plan.ending = std::move(ending);
    }

    TextPart build(const PartPlan& plan) const {
        TextPart part;
        part.firstLine = static_cast<int>(plan.line);
        part.firstColumn = static_cast<int>(plan.column);
        std::size_t bytes = plan.first.size() + kLineCost;
        for (std::size_t j = plan.line + 1; j < plan.end; ++j)
            bytes += lines_[j].size() + kLineCost;
        bytes += plan.ending ? plan.ending->size() + kLineCost : 0;
        part.lines.reserve(bytes, plan.end - plan.line + 1);
        if (plan.end > plan.line)
            part.lines.add(plan.first);
        for (std::size_t j = plan.line + 1; j < plan.end; ++j)
            part.lines.add(lines_[j]);
        if (plan.ending)
            part.lines.add(*plan.ending);
        part.lines.markedSum(); // found here, on this part's core
        return part;
    }

    // The part ends inside a line: the lines before it whole, then as much
    // of it as fits, cut at its last space that fits (the space is dropped and
    // comes back on joining), or anywhere without one. The line that did not
    // fit is tried first, then the lines before it.
    bool cutInside(Start& at, PartPlan& part, const FirstLine& first, std::size_t over) {
        for (const CutRule rule : {CutRule::ReadsAsTheWhole, CutRule::KeepsTheTags})
            for (std::size_t line = over + 1; line-- > at.line;)
                if (endInside(at, part, first, line, rule))
                    return false;
        throw std::logic_error("a line could not be cut");
    }

    bool endInside(Start& at, PartPlan& part, const FirstLine& first, std::size_t line,
                   CutRule rule) {
        std::size_t before = kFixedCost; // the whole lines before it
        for (std::size_t j = at.line; j < line; ++j)
            before += (j == at.line ? first.size() : lines_[j].size()) + kLineCost;
        const std::size_t start = line == at.line ? at.column : 0;
        const std::size_t tags = line == at.line ? first.tagsSize() : 0;
        const std::size_t overhead =
            before + kLineCost + tags + partEndHardCut().size() + kMaxClosing;
        if (overhead + kMinRoom > options_.limit && line > at.line)
            return false;
        const std::size_t room =
            options_.limit > overhead + kMinRoom ? options_.limit - overhead : kMinRoom;
        const std::string_view text = lines_[line];
        if (text.size() <= start + 1)
            return false;
        const std::size_t most = std::min(text.size() - 1, start + room);
        // At a space, the space dropped; without one, anywhere the line allows.
        // A picture path that began before the part's start ended at a space
        // before it, unless an earlier cut had to split one.
        const std::size_t from = followParts_ ? 0 : start;
        for (std::size_t c = most; c > start; --c)
            if (text[c] == ' ' && mayCutAt(text, from, c, c + 1, rule) &&
                tryCut(at, part, first, line, c, Cut::AtSpace, rule))
                return true;
        for (std::size_t c = most; c > start; --c)
            if (mayCutAt(text, from, c, c, rule) &&
                tryCut(at, part, first, line, c, Cut::Hard, rule))
                return true;
        return false;
    }

    bool tryCut(Start& at, PartPlan& part, const FirstLine& first, std::size_t line,
                std::size_t cut, Cut kind, CutRule rule) {
        const std::string_view text = lines_[line];
        const std::size_t start = line == at.line ? at.column : 0;
        DisplayState state = line == at.line ? at.state : stateAfter(at, line - 1);
        const std::string_view piece = text.substr(start, cut - start);
        followTags(state, piece);
        const std::string content = line == at.line ? firstLineOf(piece, at) : std::string(piece);
        std::string ended = withEnd(content, kind, state);
        if (!readsBack(ended, kind, content.size()))
            return false;
        // The first line goes whole into the part only when the cut is in a later one.
        put(part, line > at.line ? first.text() : std::string(), line, ended);
        at = {line, kind == Cut::AtSpace ? cut + 1 : cut, std::move(state)};
        followParts_ = followParts_ || rule == CutRule::KeepsTheTags;
        return true;
    }

    const SplitOptions& options_;
    std::vector<std::string_view> lines_; // trimmed, as the calculator gets them
    std::unique_ptr<LineFacts[]> facts_;  // when the pages are measured here
    std::vector<bool> pageStarts_;
    LineStates states_;
    bool followParts_ = false;
    std::vector<DisplayState> partStates_; // after each line of the part being filled
};

} // namespace

std::size_t TextPart::dataSize() const {
    return lines.dataSize();
}

std::vector<TextPart> splitText(const std::vector<std::string>& lines,
                                const SplitOptions& options) {
    if (lines.size() > kLinesPerChunk) // they help with the parts at least
        wakeCores();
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
