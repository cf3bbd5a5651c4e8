/*
 * Turns a stream of reader events into chapters, blocks and spans, dropping emptiness as it goes.
 * Events that open, close or add a block first close the open one through endBlock, and the block
 * being filled is the last one of the last chapter. Text arrives in pieces of any size: a
 * pending-space flag carries a blank from one call to the next, so a word gap split between two
 * calls still gives one space. Calling take comes last, because it closes the final block, trims
 * what trails and moves the book out.
 */
#include "core/book/BookBuilder.h"

#include "core/messages/Translation.h"

namespace drova {

namespace {

// Works on single bytes: in UTF-8 every byte of a multi-byte character is 0x80 or above, so none
// is mistaken for a blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A picture without a caption and a scene break have no spans by nature, so they stay.
void dropEmptyLastBlock(BookChapter& chapter) {
    if (!chapter.blocks.empty() && chapter.blocks.back().kind != BlockKind::SceneBreak &&
        chapter.blocks.back().kind != BlockKind::Picture && chapter.blocks.back().spans.empty())
        chapter.blocks.pop_back();
}

} // namespace

std::string collapsedBlanks(std::string_view utf8) {
    std::string out;
    bool space = false;
    for (const char c : utf8) {
        if (isBlank(c)) {
            // Only remembered here and written before the next character, so blanks at the end
            // never reach the output.
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

BookChapter& BookBuilder::chapter() {
    if (book_.chapters.empty())
        book_.chapters.emplace_back();
    return book_.chapters.back();
}

void BookBuilder::startChapter(std::string_view title) {
    endBlock();
    // Only a chapter with neither title nor blocks is replaced; two titled headings in a row both
    // stay.
    if (!book_.chapters.empty() && book_.chapters.back().blocks.empty() &&
        book_.chapters.back().title.empty())
        book_.chapters.pop_back(); // nothing came before this heading
    book_.chapters.push_back({chapterTitleOf(title), {}});
}

// A title is a heading, never a paragraph: a table of contents' label of a
// thousand characters is cut at a word, and said to go on.
std::string chapterTitleOf(std::string_view text) {
    constexpr std::size_t kLongest = 60;
    std::string title = collapsedBlanks(text);
    if (title.size() <= kLongest)
        return title;
    // With the last space at byte 45 the cut is 45; with the only one at 12, below half of 60, it
    // falls at byte 60, inside the word.
    std::size_t cut = title.rfind(' ', kLongest);
    if (cut == std::string::npos || cut < kLongest / 2)
        cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80)
        --cut; // never inside a character
    title.resize(cut);
    return title + "\u2026";
}

void BookBuilder::startBlock(BlockKind kind) {
    endBlock();
    chapter().blocks.push_back({kind, {}});
    inBlock_ = true;
    pendingSpace_ = false;
}

void BookBuilder::endBlock() {
    if (!inBlock_)
        return;
    inBlock_ = false;
    dropEmptyLastBlock(chapter());
}

void BookBuilder::addText(std::string_view utf8, bool emphasis, bool strong, bool exponent) {
    if (!inBlock_) {
        if (utf8.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos)
            return; // blanks between blocks
        startBlock(defaultKind_);
    }
    // Taken after startBlock, whose push may move the blocks in memory.
    std::vector<BookSpan>& spans = chapter().blocks.back().spans;
    const auto styled = [](const BookSpan& s) { return s.emphasis || s.strong || s.exponent; };
    const auto same = [&](const BookSpan& s) {
        return s.emphasis == emphasis && s.strong == strong && s.exponent == exponent;
    };
    for (const char c : utf8) {
        if (isBlank(c)) {
            pendingSpace_ = !spans.empty();
            continue;
        }
        const bool plain = !emphasis && !strong && !exponent;
        const bool sameStyle = !spans.empty() && same(spans.back());
        // "a", then emphasised "b" after a blank, gives "a " and "b"; two differently styled words
        // get a plain " " span between them. Plain text after a styled span takes the space at its
        // own start.
        if (pendingSpace_ && !sameStyle && !plain) {
            // A space between two styles is not underlined: it goes with plain text.
            if (styled(spans.back()))
                spans.push_back({" ", false, false});
            else
                spans.back().text += ' ';
            pendingSpace_ = false;
        }
        if (spans.empty() || !same(spans.back()))
            spans.push_back({{}, emphasis, strong, exponent});
        if (pendingSpace_)
            spans.back().text += ' ';
        pendingSpace_ = false;
        spans.back().text += c;
    }
}

void BookBuilder::addSceneBreak() {
    endBlock();
    BookChapter& c = chapter();
    // Neither opens a chapter nor follows another break; take removes one at the end.
    if (!c.blocks.empty() && c.blocks.back().kind != BlockKind::SceneBreak)
        c.blocks.push_back({BlockKind::SceneBreak, {}});
}

void BookBuilder::addCodeLine(std::string_view utf8) {
    endBlock();
    BookChapter& c = chapter();
    std::string line(utf8);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.pop_back();
    // A blank line still gets one span with empty text, so it counts as a filled block.
    c.blocks.push_back({BlockKind::Code, {{line, false, false}}});
}

void BookBuilder::addPicture(std::size_t image, std::string_view caption) {
    endBlock();
    startBlock(BlockKind::Picture);
    chapter().blocks.back().number = static_cast<int>(image);
    addText(caption, false, false);
    endBlock();
}

std::size_t BookBuilder::imageOf(const std::string& source,
                                 const std::function<BookImage()>& read) {
    // The size before the push is the new image's index; images are only appended, so it stays
    // valid.
    const auto [at, added] = images_.try_emplace(source, book_.images.size());
    if (added) {
        book_.images.push_back(read());
        if (book_.images.back().source.empty())
            book_.images.back().source = source;
    }
    return at->second;
}

void BookBuilder::addPicture(std::string_view text) {
    ++picturesLeftOut_;
    const std::string alt = collapsedBlanks(text);
    // Goes through addText, so it joins the open block's sentence or starts a block.
    if (!alt.empty())
        addText("[" + alt + "]", false, false);
}

void BookBuilder::startListItem(int number) {
    startBlock(BlockKind::ListItem);
    chapter().blocks.back().number = number;
}

bool BookBuilder::inEmptyListItem() const {
    return inBlock_ && !book_.chapters.empty() && !book_.chapters.back().blocks.empty() &&
           book_.chapters.back().blocks.back().kind == BlockKind::ListItem &&
           book_.chapters.back().blocks.back().spans.empty();
}

void BookBuilder::setTitle(std::string_view title) {
    book_.title = collapsedBlanks(title);
}

void BookBuilder::setAuthor(std::string_view author) {
    book_.author = collapsedBlanks(author);
}

Book BookBuilder::take() {
    endBlock();
    // Said once for the whole book, not once for each of its files.
    if (picturesLeftOut_)
        book_.notes.push_back(formatMessage(
            translatePlural("%1 picture left out (its image is no file of the book)",
                            "%1 pictures left out (their images are no files of the book)",
                            picturesLeftOut_),
            {std::to_string(picturesLeftOut_)}));
    for (BookChapter& c : book_.chapters)
        while (!c.blocks.empty() && c.blocks.back().kind == BlockKind::SceneBreak)
            c.blocks.pop_back();
    // A titled chapter stays even without blocks.
    std::erase_if(book_.chapters,
                  [](const BookChapter& c) { return c.blocks.empty() && c.title.empty(); });
    return std::move(book_);
}

} // namespace drova
