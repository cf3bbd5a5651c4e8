#include "core/book/MarkdownBook.h"

#include "core/book/BookBuilder.h"
#include "core/book/HtmlBook.h"
#include "core/messages/Translation.h"

#include <md4c.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace drova {

namespace {

struct Reading {
    BookBuilder builder;
    int emphasis = 0;
    int strong = 0;
    int quotes = 0;
    int inImage = 0;     // inside a picture: its text is its alt text
    std::string alt;     // of the picture being read
    std::string src;     // its image's source
    const ImageReader* images = nullptr;
    bool inCode = false; // a code block's text, kept line by line
    std::string code;
    std::vector<int> lists; // the next number of each open list; 0 for a bulleted one
    int cells = 0;          // of the table row being read
    bool inHeading = false;
    bool chapterHeading = false;
    bool itemOpen = false; // a list item's block, waiting for its first paragraph
    std::string rawSkip;   // "script" or "style": inside raw HTML whose body is no text
    std::string heading;
    std::vector<unsigned> chapterLevels;
};

int enterBlock(MD_BLOCKTYPE type, void* detail, void* data) {
    auto& r = *static_cast<Reading*>(data);
    switch (type) {
    case MD_BLOCK_H: {
        const unsigned level = static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level;
        r.inHeading = true;
        r.chapterHeading = level <= 2;
        if (r.chapterHeading)
            r.chapterLevels.push_back(level);
        r.heading.clear();
        if (!r.chapterHeading) {
            r.builder.startBlock(BlockKind::Paragraph);
            ++r.strong;
        }
        break;
    }
    case MD_BLOCK_QUOTE:
        ++r.quotes;
        r.builder.setDefaultKind(BlockKind::Quote);
        break;
    case MD_BLOCK_UL:
        r.lists.push_back(0);
        break;
    case MD_BLOCK_OL:
        r.lists.push_back(static_cast<int>(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start));
        break;
    case MD_BLOCK_LI:
        r.builder.startListItem(r.lists.empty() || r.lists.back() == 0 ? 0 : r.lists.back()++);
        r.itemOpen = true;
        break;
    case MD_BLOCK_CODE:
        r.inCode = true;
        r.code.clear();
        r.itemOpen = false;
        break;
    case MD_BLOCK_HR:
        r.builder.addSceneBreak();
        break;
    case MD_BLOCK_TR:
        r.builder.startBlock(r.quotes ? BlockKind::Quote : BlockKind::Paragraph);
        r.cells = 0;
        break;
    case MD_BLOCK_TH:
    case MD_BLOCK_TD:
        // A row is a line, its cells apart by " | ", a header's cells strong.
        if (r.cells++ > 0)
            r.builder.addText(" | ", false, false);
        r.strong += type == MD_BLOCK_TH;
        break;
    case MD_BLOCK_P:
        if (!r.itemOpen) // a loose list's paragraph stays its item's
            r.builder.startBlock(r.quotes ? BlockKind::Quote : BlockKind::Paragraph);
        r.itemOpen = false;
        break;
    default:
        break;
    }
    return 0;
}

int leaveBlock(MD_BLOCKTYPE type, void*, void* data) {
    auto& r = *static_cast<Reading*>(data);
    switch (type) {
    case MD_BLOCK_H:
        r.inHeading = false;
        if (r.chapterHeading)
            r.builder.startChapter(r.heading);
        else
            --r.strong;
        r.builder.endBlock();
        break;
    case MD_BLOCK_QUOTE:
        if (--r.quotes == 0)
            r.builder.setDefaultKind(BlockKind::Paragraph);
        break;
    case MD_BLOCK_UL:
    case MD_BLOCK_OL:
        if (!r.lists.empty())
            r.lists.pop_back();
        break;
    case MD_BLOCK_CODE: {
        r.inCode = false;
        std::string_view rest = r.code;
        if (rest.ends_with('\n'))
            rest.remove_suffix(1);
        for (std::size_t at = 0; at <= rest.size();) {
            const std::size_t end = std::min(rest.find('\n', at), rest.size());
            r.builder.addCodeLine(rest.substr(at, end - at));
            at = end + 1;
        }
        break;
    }
    case MD_BLOCK_TH:
        --r.strong;
        break;
    case MD_BLOCK_TR:
    case MD_BLOCK_P:
        r.builder.endBlock();
        break;
    default:
        break;
    }
    return 0;
}

int enterSpan(MD_SPANTYPE type, void* detail, void* data) {
    auto& r = *static_cast<Reading*>(data);
    if (type == MD_SPAN_EM)
        ++r.emphasis;
    else if (type == MD_SPAN_STRONG)
        ++r.strong;
    else if (type == MD_SPAN_IMG && r.inImage++ == 0) {
        r.alt.clear();
        const MD_ATTRIBUTE& src = static_cast<const MD_SPAN_IMG_DETAIL*>(detail)->src;
        r.src.assign(src.text, src.size);
    }
    return 0;
}

// A picture: its image when it is read, else its alt text.
void picture(Reading& r) {
    const std::string source = r.images && !r.src.empty() ? r.images->resolve(r.src) : "";
    if (source.empty()) {
        r.builder.addPicture(r.alt);
        return;
    }
    r.builder.addPicture(r.builder.imageOf(source, [&] { return r.images->read(source); }), r.alt);
}

int leaveSpan(MD_SPANTYPE type, void*, void* data) {
    auto& r = *static_cast<Reading*>(data);
    if (type == MD_SPAN_EM)
        --r.emphasis;
    else if (type == MD_SPAN_STRONG)
        --r.strong;
    else if (type == MD_SPAN_IMG && --r.inImage == 0)
        picture(r);
    return 0;
}

// A raw HTML tag: a script or style opened or closed, as the HTML reader
// leaves their bodies out.
void rawTag(Reading& r, std::string_view tag) {
    std::string lowered(tag.substr(0, 10));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"script", "style"}) {
        const std::string open = std::string("<") + name;
        const std::string close = std::string("</") + name;
        const auto ends = [&](const std::string& prefix) {
            return lowered.starts_with(prefix) &&
                   (lowered.size() == prefix.size() ||
                    !std::isalnum(static_cast<unsigned char>(lowered[prefix.size()])));
        };
        if (r.rawSkip.empty() && ends(open) && !tag.ends_with("/>"))
            r.rawSkip = name;
        else if (r.rawSkip == name && ends(close))
            r.rawSkip.clear();
    }
}

int text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* data) {
    auto& r = *static_cast<Reading*>(data);
    if (type == MD_TEXT_HTML)
        rawTag(r, std::string_view(chars, size));
    if (!r.rawSkip.empty())
        return 0;
    if (r.inCode) {
        r.code.append(chars, size);
        return 0;
    }
    std::string piece(chars, size);
    if (type == MD_TEXT_ENTITY)
        piece = htmlEntityText(piece);
    else if (type == MD_TEXT_NULLCHAR)
        piece = "\xEF\xBF\xBD";
    else if (type == MD_TEXT_BR || type == MD_TEXT_SOFTBR)
        piece = " ";
    else if (type == MD_TEXT_HTML)
        return 0; // raw HTML tags: their text comes as text
    if (r.inImage) {
        r.alt += piece;
        return 0;
    }
    r.itemOpen = false;
    if (r.inHeading && r.chapterHeading)
        r.heading += piece;
    else
        r.builder.addText(piece, r.emphasis > 0, r.strong > 0);
    return 0;
}

// A YAML front matter block ("---" lines around "key: value" lines) at the
// very start, as static site generators and pandoc take it: its title and
// author, and where the Markdown itself starts. Only the first lines are
// looked at.
struct FrontMatter {
    std::string title;
    std::string author;
    std::size_t end = 0; // of the block; 0 without one
};
FrontMatter frontMatterOf(std::string_view markdown) {
    FrontMatter front;
    constexpr std::size_t kLongest = 64 * 1024;
    if (!markdown.starts_with("---\n") && !markdown.starts_with("---\r\n"))
        return front;
    std::string title, author;
    for (std::size_t at = markdown.find('\n') + 1; at < markdown.size() && at < kLongest;) {
        const std::size_t next = std::min(markdown.find('\n', at), markdown.size());
        std::string_view line = markdown.substr(at, next - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line == "---" || line == "...") {
            front.title = title;
            front.author = author;
            front.end = std::min(next + 1, markdown.size());
            return front;
        }
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            const std::string_view key = line.substr(0, colon);
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
                value.remove_suffix(1);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (key == "title")
                title = value;
            else if (key == "author")
                author = value;
        }
        at = next + 1;
    }
    return {}; // never closed: no front matter, the text as it is
}

// Footnotes as many Markdown writers put them ("text[^1]", then a line
// "[^1]: the note", its further lines indented): md4c knows none, so their
// definitions are taken out of the text first, and each note is put after
// the paragraph that refers to it.
struct Footnotes {
    std::string markdown; // without the definitions
    std::map<std::string, std::string> notes;
};
Footnotes footnotesOf(std::string_view markdown) {
    Footnotes out;
    if (markdown.find("[^") == std::string_view::npos)
        return {std::string(markdown), {}};
    std::string* note = nullptr;
    for (std::size_t at = 0; at < markdown.size();) {
        const std::size_t next = std::min(markdown.find('\n', at), markdown.size());
        const std::string_view line = markdown.substr(at, next - at);
        const std::size_t close = line.find("]:");
        if (line.starts_with("[^") && close != std::string_view::npos && close > 2 &&
            line.substr(2, close - 2).find_first_of(" \t]") == std::string_view::npos) {
            note = &out.notes[std::string(line.substr(2, close - 2))];
            *note = line.substr(close + 2);
        } else if (note && (line.starts_with("    ") || line.starts_with('\t'))) {
            *note += " " + std::string(line); // a note's further line
        } else {
            note = nullptr;
            out.markdown.append(line);
            if (next < markdown.size())
                out.markdown += '\n';
        }
        at = next + 1;
    }
    return out;
}

// Each reference "[^id]" of a block becomes "[n]", and its note follows the
// block, marked with the same number; a reference without a note stays.
void placeFootnotes(Book& book, const std::map<std::string, std::string>& notes) {
    if (notes.empty())
        return;
    std::map<std::string, int> numbers;
    for (BookChapter& chapter : book.chapters) {
        std::vector<BookBlock> blocks;
        for (BookBlock& block : chapter.blocks) {
            std::vector<BookBlock> after;
            for (BookSpan& span : block.spans)
                for (std::size_t at; (at = span.text.find("[^")) != std::string::npos;) {
                    const std::size_t close = span.text.find(']', at);
                    const auto note = close == std::string::npos
                                          ? notes.end()
                                          : notes.find(span.text.substr(at + 2, close - at - 2));
                    if (note == notes.end())
                        break;
                    const auto [number, fresh] =
                        numbers.try_emplace(note->first, static_cast<int>(numbers.size()) + 1);
                    const std::string mark = "[" + std::to_string(number->second) + "]";
                    span.text.replace(at, close - at + 1, mark);
                    if (fresh)
                        after.push_back(
                            {BlockKind::Quote, {{mark + " " + collapsedBlanks(note->second)}}});
                }
            blocks.push_back(std::move(block));
            for (BookBlock& b : after)
                blocks.push_back(std::move(b));
        }
        chapter.blocks = std::move(blocks);
    }
}

} // namespace

Book readMarkdownBook(std::string_view markdown, std::string_view fallbackTitle,
                      const ImageReader* images) {
    if (markdown.size() > kLargestBookFile)
        throw BookError(
            formatMessage(translate("it is over %1 MB, far more than a calculator holds"),
                          {std::to_string(kLargestBookFile >> 20)}));
    Reading reading;
    reading.images = images;
    MD_PARSER parser{};
    parser.flags = MD_FLAG_NOHTMLBLOCKS | MD_FLAG_STRIKETHROUGH | MD_FLAG_TABLES;
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = enterSpan;
    parser.leave_span = leaveSpan;
    parser.text = text;
    const FrontMatter front = frontMatterOf(markdown);
    markdown.remove_prefix(front.end);
    const Footnotes footnotes = footnotesOf(markdown);
    markdown = footnotes.markdown;
    if (md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &reading) != 0)
        throw BookError(translate("it is not Markdown md4c can read"));
    reading.builder.setTitle(fallbackTitle);
    Book book = reading.builder.take();
    // One "#" heading over "##" chapters: it is the book's title.
    const auto& levels = reading.chapterLevels;
    const auto titled = std::find_if(book.chapters.begin(), book.chapters.end(),
                                     [](const BookChapter& c) { return !c.title.empty(); });
    if (levels.size() > 1 && levels[0] == 1 && std::count(levels.begin(), levels.end(), 1u) == 1 &&
        titled != book.chapters.end()) {
        book.title = titled->title;
        titled->title.clear();
        if (titled->blocks.empty())
            book.chapters.erase(titled);
    }
    placeFootnotes(book, footnotes.notes);
    if (!front.title.empty())
        book.title = collapsedBlanks(front.title);
    if (!front.author.empty())
        book.author = collapsedBlanks(front.author);
    return book;
}

} // namespace drova
