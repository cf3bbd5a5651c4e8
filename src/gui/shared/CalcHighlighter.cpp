#include "gui/shared/CalcHighlighter.h"

#include "core/grammar/TagTokens.h"
#include "core/tags/SpellWords.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/WordCheck.h"

#include <QPalette>
#include <QTimer>

#include <algorithm>

#include <string>

namespace drova {

namespace {

// The open pairs that carry over from one line to the next, as bits.
enum OpenPair { kUnderline = 1, kStrike = 2, kInvert = 4 };

int pairBit(TagEffect effect) {
    switch (effect) {
    case TagEffect::Underline:
        return kUnderline;
    case TagEffect::Strike:
        return kStrike;
    case TagEffect::Invert:
        return kInvert;
    default:
        return 0;
    }
}

bool isFont(TagEffect effect) {
    return effect == TagEffect::FontSmall || effect == TagEffect::FontMedium ||
           effect == TagEffect::FontLarge || effect == TagEffect::Exponent;
}

} // namespace

CalcHighlighter::CalcHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    uncoded_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    uncoded_.setUnderlineColor(Qt::red);
    misspelt_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt_.setUnderlineColor(Qt::red);
    nul_.setBackground(QColor(255, 160, 160));
    nul_.setForeground(Qt::black);
    setPalette(QPalette());
}

void CalcHighlighter::holdForReplacement() {
    // The library marks every block of a new text at once; left out of the
    // replacement, the blocks are marked after, in slices.
    held_ = true;
    next_ = QTextBlock();
    disconnect(document(), &QTextDocument::contentsChange, this, nullptr);
}

void CalcHighlighter::markInSlices() {
    if (!held_)
        return;
    held_ = false;
    // The library's own reaction to edits, as it connects it.
    connect(document(), SIGNAL(contentsChange(int, int, int)), this,
            SLOT(_q_reformatBlocks(int, int, int)));
    next_ = document()->begin();
    markSlice();
}

void CalcHighlighter::markSlice() {
    constexpr int kBlocksASlice = 2000;
    for (int i = 0; i < kBlocksASlice && next_.isValid(); ++i) {
        const QTextBlock block = next_;
        next_ = next_.next();
        rehighlightBlock(block);
    }
    if (next_.isValid())
        QTimer::singleShot(0, this, [this] {
            if (next_.isValid())
                markSlice();
        });
}

void CalcHighlighter::setPalette(const QPalette& palette) {
    fontTag_.setForeground(palette.color(QPalette::Link));
    fontTag_.setFontWeight(QFont::Bold);
    pairTag_.setForeground(palette.color(QPalette::LinkVisited));
    pairTag_.setFontWeight(QFont::Bold);
    lineStartTag_.setForeground(palette.color(QPalette::Highlight));
    lineStartTag_.setFontWeight(QFont::Bold);
    otherTag_.setForeground(palette.color(QPalette::PlaceholderText));
    otherTag_.setFontWeight(QFont::Bold);
    rehighlight();
}

void CalcHighlighter::setSpellChecker(const WordCheck* checker) {
    spelling_ = checker;
    rehighlight();
}

void CalcHighlighter::setTagsShown(bool shown) {
    if (shown == tagsShown_)
        return;
    tagsShown_ = shown;
    rehighlight();
}

void CalcHighlighter::highlightBlock(const QString& text) {
    // A text far beyond any calculator's gets its characters marked only: tags
    // and words over megabytes would make opening and typing wait.
    const bool bounded = styles(*document());
    const bool tags = tagsShown_ && bounded;
    const bool spelling = spelling_ && spelling_->active() && bounded;
    // Read once as the calculator's bytes for both, at every key press.
    const Bytes b = tags || spelling ? Bytes{toCalcBytes(text), calcBytePlaces(text)} : Bytes{};
    if (tags)
        markTags(text, b);
    else
        setCurrentBlockState(-1);
    if (spelling)
        markSpelling(text, b);
    markCharacters(text);
}

void CalcHighlighter::markSpelling(const QString& text, const Bytes& b) {
    // Words are found in the calculator's bytes; each byte's place in the text.
    const std::vector<int>& at = b.at;
    for (const WordSpan& w : wordsToCheck(b.bytes)) {
        const int start = at[w.start];
        const int length = at[w.start + w.length] - start;
        if (spelling_->isCorrect(text.mid(start, length)))
            continue;
        QTextCharFormat mark = format(start);
        mark.merge(misspelt_);
        setFormat(start, length, mark);
    }
}

void CalcHighlighter::markCharacters(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const int n = calcCodeLength(text, i);
        if (n) {
            const char16_t c = text.at(i).unicode();
            if (c == 0x2400 || c == 0)
                setFormat(static_cast<int>(i), n, nul_);
            i += n;
            continue;
        }
        const int length = uncodedLength(text, i);
        setFormat(static_cast<int>(i), length, uncoded_);
        i += length;
    }
}

void CalcHighlighter::markTags(const QString&, const Bytes& b) {
    // The calculator's own reading of the line: each tag in its kind's
    // colour, the text between in the style of the pairs open over it.
    int open = std::max(0, previousBlockState());
    const std::vector<int>& at = b.at;
    const auto mark = [&](std::size_t from, std::size_t length, const QTextCharFormat& format) {
        setFormat(at[from], at[from + length] - at[from], format);
    };
    forEachTagToken(b.bytes, [&](const TagToken& token) {
        if (shownAsText(token.kind) || token.kind == TokenKind::Picture) {
            // A picture's path is shown as text too, after its tag.
            const std::size_t tag = token.kind == TokenKind::Picture ? 2 : 0;
            if (tag)
                mark(token.start, tag, otherTag_);
            if (open) {
                QTextCharFormat style;
                style.setFontUnderline(open & kUnderline);
                style.setFontStrikeOut(open & kStrike);
                if (open & kInvert)
                    style.setFontWeight(QFont::Bold);
                mark(token.start + tag, token.length - tag, style);
            }
            return;
        }
        const TagEffect effect = token.rule->effect;
        open ^= pairBit(effect);
        mark(token.start, token.length,
             token.kind == TokenKind::LineStart ? lineStartTag_
             : isFont(effect)                   ? fontTag_
             : pairBit(effect)                  ? pairTag_
                                                : otherTag_);
    });
    setCurrentBlockState(open);
}

} // namespace drova
