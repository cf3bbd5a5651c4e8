#pragma once

#include "core/book/Book.h"

#include <functional>
#include <map>
#include <string_view>

namespace drova {

// Builds a Book from a reader's stream of events: blocks opened and closed,
// text with its style. Blanks (spaces, tabs, line breaks, as HTML and
// Markdown collapse them) become one space and none at a block's ends; empty
// blocks and chapters are left out.
class BookBuilder {
public:
    void startChapter(std::string_view title);
    void startBlock(BlockKind kind);
    void endBlock();
    void addText(std::string_view utf8, bool emphasis, bool strong, bool exponent = false);
    void addSceneBreak();
    // A line of code: a block of its own, its characters as they stand.
    void addCodeLine(std::string_view utf8);
    // A picture the book holds, left out; its text (an alt text) in place, marked.
    void addPicture(std::string_view text);
    // A picture of the book's image `image` (an index of imageOf), its
    // caption below it: a block of its own.
    void addPicture(std::size_t image, std::string_view caption);
    // The index of the image the book names `source`, read by `read` the
    // first time it is named.
    std::size_t imageOf(const std::string& source, const std::function<BookImage()>& read);
    // An item of a list: bulleted (0) or numbered.
    void startListItem(int number);
    // Whether the list item just started holds nothing yet: a paragraph
    // inside it is its text, not a block of its own.
    bool inEmptyListItem() const;
    // The kind of block that text outside any block starts (a quote's text).
    void setDefaultKind(BlockKind kind) { defaultKind_ = kind; }
    BlockKind defaultKind() const { return defaultKind_; }
    void addNote(std::string note) { book_.notes.push_back(std::move(note)); }
    void addWarning(std::string warning) { book_.warnings.push_back(std::move(warning)); }
    void setTitle(std::string_view title);
    void setAuthor(std::string_view author);
    const Book& book() const { return book_; }
    // The book, its last block closed.
    Book take();

private:
    BookChapter& chapter();
    Book book_;
    std::map<std::string, std::size_t> images_; // by source
    int picturesLeftOut_ = 0;                   // their images not read
    bool inBlock_ = false;
    bool pendingSpace_ = false;
    BlockKind defaultKind_ = BlockKind::Paragraph;
};

// A chapter's title from a heading's or a contents entry's text: blanks
// collapsed, cut at a word past 60 bytes with "…".
std::string chapterTitleOf(std::string_view text);

// Collapses runs of blanks to one space and trims the ends.
std::string collapsedBlanks(std::string_view utf8);

} // namespace drova
