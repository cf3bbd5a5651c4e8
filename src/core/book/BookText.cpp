#include "core/book/BookText.h"

#include "core/grammar/CalcLine.h"
#include "core/grammar/TagRules.h"
#include "core/grammar/TagTokens.h"

#include <algorithm>
#include <optional>
#include <string>

namespace drova {

namespace {

// A line being written: tags as they are, the book's text with its signs
// kept from reading as tags.
class LineWriter {
public:
    explicit LineWriter(CharReport& report) : report_(report) {}

    void tag(std::string_view tag) {
        settle();
        line_ += tag;
    }
    void text(std::string_view calcBytes) {
        for (const char c : calcBytes) {
            if (c == ' ')
                signOpen_ = false; // a space follows anyway
            settle();
            line_ += c;
            signOpen_ = startsTags(c);
            if (signOpen_)
                lastSign_ = line_.size() - 1;
        }
    }
    std::string take() {
        // The calculator trims a line's end blanks: a sign they followed
        // (a character left out can leave them) would end the line.
        while (!line_.empty() && (line_.back() == ' ' || line_.back() == '\t'))
            line_.pop_back();
        if (!line_.empty() && lastSign_ == line_.size() - 1)
            signOpen_ = true;
        if (signOpen_) {
            // A sign ending the line: its space would be trimmed, so an empty
            // strike pair keeps it.
            line_ += " " + tagsOf(TagEffect::Strike, 2);
            ++report_.signsSpaced;
        }
        signOpen_ = false;
        return std::move(line_);
    }

private:
    // A sign of the text is followed by a space unless a space follows anyway.
    void settle() {
        if (!signOpen_)
            return;
        signOpen_ = false;
        line_ += ' ';
        ++report_.signsSpaced;
    }
    std::string line_;
    CharReport& report_;
    bool signOpen_ = false;
    std::size_t lastSign_ = std::string::npos; // of the book's text, in the line
};

class Writer {
public:
    Writer(const BookTextOptions& options, const std::vector<std::string>& pictureNames,
           BookText& out)
        : options_(options), pictureNames_(pictureNames), out_(out), chars_() {}

    void book(const Book& book) {
        wrapOpen_ = false;
        if (!book.title.empty())
            heading(book.title);
        if (!book.author.empty()) {
            LineWriter line = start(layout('C', 0));
            line.text(calc(book.author));
            finish(line);
        }
        bool first = true;
        for (const BookChapter& chapter : book.chapters) {
            if (!first || !out_.lines.empty())
                separator(tagOf(TagEffect::DoubleLine));
            first = false;
            chapterStart(chapter);
            previous_.reset();
            for (const BookBlock& block : chapter.blocks)
                this->block(block);
        }
        if (out_.lines.empty())
            return;
        out_.lines.back() += tagOf(TagEffect::WordWrap); // word wrap closed at the end
    }

private:
    std::string calc(std::string_view utf8) { return chars_.toCalc(utf8, out_.report); }

    // A line starting with its line-start tags, then word wrap on for the
    // first line of the text.
    LineWriter start(std::string_view lineStart) {
        LineWriter line(out_.report);
        line.tag(lineStart);
        if (!wrapOpen_) {
            line.tag(tagOf(TagEffect::WordWrap));
            wrapOpen_ = true;
        }
        return line;
    }
    void finish(LineWriter& line) { out_.lines.push_back(line.take()); }

    // The alignment and margin in force, as tags for a line that wants others.
    std::string layout(char alignment, int margin) {
        std::string tags;
        if (alignment != alignment_)
            tags += tagOf(alignment == 'C' ? TagEffect::AlignCenter : TagEffect::AlignLeft);
        if (margin != margin_)
            tags += tagOf(TagEffect::Margin, margin);
        alignment_ = alignment;
        margin_ = margin;
        return tags;
    }

    void heading(std::string_view title) {
        LineWriter line = start(layout('C', 0));
        line.tag(tagOf(TagEffect::FontLarge));
        line.text(calc(title));
        line.tag(tagOf(TagEffect::FontLarge));
        finish(line);
    }

    void separator(std::string_view tag) {
        layout(alignment_, margin_);
        LineWriter line = start(tag);
        finish(line);
    }

    void chapterStart(const BookChapter& chapter) {
        if (chapter.title.empty())
            return;
        // The title as it reads in a line of contents, its signs kept as text.
        CharReport counted;
        LineWriter title(counted);
        title.text(chars_.toCalc(chapter.title, counted));
        out_.chapters.push_back({title.take(), out_.lines.size()});
        heading(chapter.title);
    }

    // A line of code: its indent as a margin (the calculator trims leading
    // blanks), its own spaces kept.
    void codeLine(const BookBlock& block) {
        const std::string& text = block.spans.empty() ? std::string() : block.spans[0].text;
        std::size_t indent = 0;
        while (indent < text.size() && (text[indent] == ' ' || text[indent] == '\t'))
            indent += 1;
        const int columns =
            static_cast<int>(std::count(text.begin(), text.begin() + indent, ' ') +
                             4 * std::count(text.begin(), text.begin() + indent, '\t'));
        LineWriter line = start(layout('L', std::min(30, 10 * ((columns + 1) / 2))));
        line.text(calc(std::string_view(text).substr(indent)));
        finish(line);
    }

    // Paragraphs apart by an empty line, and a list or a piece of code from
    // what is around it; not a list's items nor code's lines from each other.
    void gapBefore(const BookBlock& block) {
        const bool gap = options_.paragraphGap && previous_ &&
                         !(*previous_ == block.kind &&
                           (block.kind == BlockKind::ListItem || block.kind == BlockKind::Code));
        if (gap)
            out_.lines.emplace_back();
        previous_ = block.kind;
    }

    void block(const BookBlock& block) {
        if (block.kind == BlockKind::SceneBreak) {
            separator(tagOf(TagEffect::SingleLine));
            previous_.reset();
            return;
        }
        gapBefore(block);
        if (block.kind == BlockKind::Code) {
            codeLine(block);
            return;
        }
        if (block.kind == BlockKind::Picture) {
            picture(block);
            return;
        }
        LineWriter line = start(layout('L', block.kind == BlockKind::Quote ? 10 : 0));
        if (block.kind == BlockKind::ListItem)
            line.text(block.number ? std::to_string(block.number) + ". " : std::string("- "));
        for (const BookSpan& span : block.spans) {
            const std::string_view style =
                span.strong && options_.strongAsInverse ? tagOf(TagEffect::Invert)
                : span.emphasis || span.strong          ? tagOf(TagEffect::Underline)
                                                        : std::string_view();
            if (!style.empty())
                line.tag(style);
            if (span.exponent)
                line.tag(tagOf(TagEffect::Exponent));
            line.text(calc(span.text));
            if (span.exponent)
                line.tag(tagOf(TagEffect::Exponent));
            if (!style.empty())
                line.tag(style);
        }
        finish(line);
    }

    std::string captionOf(const BookBlock& block) {
        std::string caption;
        for (const BookSpan& span : block.spans)
            caption += span.text;
        return caption;
    }

    void picture(const BookBlock& block) {
        const auto image = static_cast<std::size_t>(block.number);
        const std::string& name =
            image < pictureNames_.size() ? pictureNames_[image] : std::string();
        const std::string caption = captionOf(block);
        if (name.empty()) { // left out: what it showed, as the reader said it
            if (caption.empty()) {
                if (!out_.lines.empty() && out_.lines.back().empty())
                    out_.lines.pop_back(); // no gap for nothing
                return;
            }
            LineWriter line = start(layout('L', 0));
            line.text(calc("[" + caption + "]"));
            finish(line);
            return;
        }
        LineWriter line = start(layout('C', 0));
        line.tag(tagOf(TagEffect::Picture));
        line.tag(std::string(kBookPictureFolder) + "\\" + name);
        finish(line);
        if (caption.empty())
            return;
        LineWriter below = start(layout('C', 0));
        below.text(calc(caption));
        finish(below);
    }

    const BookTextOptions& options_;
    const std::vector<std::string>& pictureNames_;
    BookText& out_;
    CalcCharacters chars_;
    char alignment_ = 'L';
    int margin_ = 0;
    bool wrapOpen_ = false;
    std::optional<BlockKind> previous_; // the chapter's block before, for the gaps
};

} // namespace

namespace {

// A chapter's heading as the writer makes it: line-start tags, then the large
// font around the title and nothing after it. The title, or nothing.
std::optional<std::string> headingTitle(const std::string& line) {
    std::vector<TagToken> tokens;
    forEachTagToken(line, [&](const TagToken& t) { tokens.push_back(t); });
    std::size_t i = 0;
    while (i < tokens.size() && tokens[i].kind == TokenKind::LineStart)
        ++i;
    const auto large = [&](std::size_t k) {
        return k < tokens.size() && tokens[k].kind == TokenKind::Toggle &&
               tokens[k].rule->effect == TagEffect::FontLarge;
    };
    if (!large(i) || !large(tokens.size() - 1) || tokens.size() - 1 <= i + 1)
        return std::nullopt;
    const std::size_t from = tokens[i].start + tokens[i].length;
    return line.substr(from, tokens.back().start - from);
}

bool isDoubleLine(const std::string& line) {
    bool only = false, other = false;
    forEachTagToken(line, [&](const TagToken& t) {
        (t.kind == TokenKind::LineStart && t.rule->effect == TagEffect::DoubleLine ? only : other) =
            true;
    });
    return only && !other;
}

} // namespace

std::vector<ContentsEntry> chaptersOfBookText(const std::vector<std::string>& lines) {
    std::vector<ContentsEntry> chapters;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (isDoubleLine(lines[i - 1]))
            if (const auto title = headingTitle(lines[i]))
                chapters.push_back({*title, i});
    return chapters;
}

BookText writeBookText(const Book& book, const BookTextOptions& options,
                       const std::vector<std::string>& pictureNames) {
    BookText out;
    Writer(options, pictureNames, out).book(book);
    return out;
}

} // namespace drova
