#pragma once

#include <string>
#include <vector>

#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

namespace drova {

class WordCheck;

// How the editor shows its text, never what the text is: each character
// without a calculator code gets a red wave, each NUL a red ground, and, while
// tags are highlighted, each tag the colour of its kind (font sizes, paired
// styles, line-start tags, word wrap, pictures) with the text of an open pair
// underlined, struck or bold as the calculator shows it. Colours come from
// the editor's palette, so a dark theme works.
class CalcHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Whether a text is small enough for its tags and words to be marked at
    // every key: a text far beyond any calculator's gets its characters only.
    static constexpr int kMaxStyledChars = 1 << 20;
    static bool styles(const QTextDocument& document) {
        return document.characterCount() <= kMaxStyledChars;
    }

    explicit CalcHighlighter(QTextDocument* document);

    void setTagsShown(bool shown);
    bool tagsShown() const { return tagsShown_; }
    // The palette to take the tags' colours from.
    void setPalette(const QPalette& palette);
    // Misspelt words get the usual red wave while the checker is active.
    void setSpellChecker(const WordCheck* checker);

    // A whole text about to be replaced, when it is this large: its blocks
    // are marked after, a slice at each turn of the event loop from the
    // first, so that the window shows the text before every line is gone
    // through. Edits in between are marked as ever.
    static constexpr int kLazyChars = 1 << 20;
    void holdForReplacement();
    void markInSlices();
    bool marking() const { return next_.isValid(); }

protected:
    void highlightBlock(const QString& text) override;

private:
    void markCharacters(const QString& text);
    // The block's calculator bytes, and where each byte stands in the block.
    struct Bytes {
        std::string bytes;
        std::vector<int> at;
    };
    void markTags(const QString& text, const Bytes& b);
    void markSpelling(const QString& text, const Bytes& b);

    void markSlice();

    QTextBlock next_; // the next block to mark, while marking in slices
    bool held_ = false;
    bool tagsShown_ = false;
    const WordCheck* spelling_ = nullptr;
    QTextCharFormat misspelt_;
    QTextCharFormat uncoded_;
    QTextCharFormat nul_;
    QTextCharFormat fontTag_;
    QTextCharFormat pairTag_;
    QTextCharFormat lineStartTag_;
    QTextCharFormat otherTag_;
};

} // namespace drova
