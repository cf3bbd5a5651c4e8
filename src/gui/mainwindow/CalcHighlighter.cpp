/*
 * Styles the document one line at a time without touching its characters. highlightBlock runs up
 * to three passes whose order matters: tags lay down the base formats, spelling merges its wave
 * into them, and characters come last because their marks replace what is there. Underline, strike
 * and invert pairs left open at the end of a line travel to the next as the block state. The
 * setters store formats or switches and then rehighlight the whole document.
 */
#include "gui/mainwindow/CalcHighlighter.h"

#include "core/screen/PreviewRules.h"
#include "core/tags/SpellWords.h"
#include "gui/mainwindow/CalcText.h"
#include "gui/spelling/SpellChecker.h"

#include <QPalette>

#include <algorithm>

#include <string>

namespace drova {

namespace {

// 1,048,576 characters; a document of exactly this size still gets tags and spelling.
constexpr int kMaxStyledChars = 1 << 20;

// The open pairs that carry over from one line to the next, as bits.
enum OpenPair { kUnderline = 1, kStrike = 2, kInvert = 4 };

// 0 means the effect is not a pair, so callers use the result both as a bit and as a test.
int pairBit(PreviewEffect effect) {
    switch (effect) {
    case PreviewEffect::Underline:
        return kUnderline;
    case PreviewEffect::Strike:
        return kStrike;
    case PreviewEffect::Invert:
        return kInvert;
    default:
        return 0;
    }
}

// Exponent counts as a font here, so its tag takes the font colour.
bool isFont(PreviewEffect effect) {
    return effect == PreviewEffect::FontSmall || effect == PreviewEffect::FontMedium ||
           effect == PreviewEffect::FontLarge || effect == PreviewEffect::Exponent;
}

} // namespace

CalcHighlighter::CalcHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    uncoded_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    uncoded_.setUnderlineColor(Qt::red);
    misspelt_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt_.setUnderlineColor(Qt::red);
    // These two colours are fixed rather than taken from the palette: black on light red stays
    // readable on a dark theme.
    nul_.setBackground(QColor(255, 160, 160));
    nul_.setForeground(Qt::black);
    setPalette(QPalette());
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

// The checker is not owned and must outlive its use here; null turns spelling off. Passing the
// same pointer again still rehighlights, which refreshes the marks.
void CalcHighlighter::setSpellChecker(const SpellChecker* checker) {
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
    const bool bounded = document()->characterCount() <= kMaxStyledChars;
    // Without tag marking the state goes back to -1, so no pair stays open into the next line from
    // an earlier run.
    if (tagsShown_ && bounded)
        markTags(text);
    else
        setCurrentBlockState(-1);
    if (spelling_ && spelling_->active() && bounded)
        markSpelling(text);
    markCharacters(text);
}

void CalcHighlighter::markSpelling(const QString& text) {
    // Words are found in the calculator's bytes; each byte's place in the text.
    const std::string bytes = toCalcBytes(text);
    // Bytes and text positions drift apart where one code takes two UTF-16 units. For x-bar
    // followed by "ab" this becomes 0, 2, 3, 4, so a word at byte 1 of length 2 maps to position 2
    // and length 2.
    std::vector<int> at;
    at.reserve(bytes.size() + 1);
    for (qsizetype i = 0; i < text.size();) {
        at.push_back(static_cast<int>(i));
        const int n = calcCodeLength(text, i);
        i += n ? n : uncodedLength(text, i);
    }
    // The end position lets a word that finishes the line look up the byte after its last.
    at.push_back(static_cast<int>(text.size()));
    for (const WordSpan& w : wordsToCheck(bytes)) {
        const int start = at[w.start];
        const int length = at[w.start + w.length] - start;
        if (spelling_->isCorrect(text.mid(start, length)))
            continue;
        // Starts from the format at the word's first character, so the wave is added to a pair's
        // underline or bold instead of erasing it; that one format then covers the whole word.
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
            // A raw NUL and its visible symbol U+2400 are marked alike.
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

void CalcHighlighter::markTags(const QString& text) {
    // The first line, or one after a line without tag marking, has -1 before it, which would read
    // as all bits set; it is raised to 0, no pair open.
    int open = std::max(0, previousBlockState());
    // The text between tags in the style of the pairs open over it.
    int segment = 0;
    // Styles from segment up to, not including, end, using the pairs open at the moment of the
    // call.
    const auto styleUpTo = [&](int end) {
        if (open && end > segment) {
            QTextCharFormat style;
            style.setFontUnderline(open & kUnderline);
            style.setFontStrikeOut(open & kStrike);
            if (open & kInvert)
                style.setFontWeight(QFont::Bold);
            setFormat(segment, end - segment, style);
        }
    };
    bool atStart = true;
    // Stops one short of the end because a tag needs two characters.
    for (int i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\t')
            continue; // blanks before the first tag are trimmed on export
        if ((c != u'#' && c != u'&') || text.at(i + 1).unicode() > 0x7F) {
            atStart = false;
            continue;
        }
        // Both characters are ASCII at this point, so the narrowing casts lose nothing.
        const std::string tag{static_cast<char>(c.unicode()),
                              static_cast<char>(text.at(i + 1).unicode())};
        const PreviewRule* rule = previewRuleAt(tag, 0);
        // A line-start tag counts only while nothing but blanks and other line-start tags precede
        // it; elsewhere it is ordinary text.
        if (!rule || (rule->lineStart && !atStart)) {
            atStart = false;
            continue;
        }
        if (!rule->lineStart)
            atStart = false;
        if (const int bit = pairBit(rule->effect)) {
            // The text so far must be styled before the bit flips. With underline tags at 0 and 5
            // of a 7-character line, the first sets open to 1 and segment to 2; the second
            // underlines positions 2 to 4, then clears the bit.
            styleUpTo(i);
            open ^= bit;
            segment = i + 2;
        }
        const QTextCharFormat& kind = rule->lineStart         ? lineStartTag_
                                      : isFont(rule->effect)  ? fontTag_
                                      : pairBit(rule->effect) ? pairTag_
                                                              : otherTag_;
        setFormat(i, 2, kind);
        // Skips the tag's second character, so it cannot begin another tag.
        ++i;
    }
    styleUpTo(static_cast<int>(text.size()));
    // Qt highlights the next line again when this value changes, so opening a pair restyles the
    // lines below it.
    setCurrentBlockState(open);
}

} // namespace drova
