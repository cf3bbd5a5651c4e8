#include "core/book/HtmlBook.h"
#include "core/book/BookEncoding.h"
#include "core/book/XmlNodes.h"

#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace drova {

namespace {

using Doc = XmlDoc;

// Past this depth the rest of a branch is read as plain text: no recursion
// without end on a hostile file (libxml2 bounds its own depth too).
constexpr int kDeepest = 200;

bool is(const xmlNode* node, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(n)) == 0)
            return true;
    return false;
}

class Walker {
public:
    Walker(BookBuilder& builder, const HtmlReading& how) : b_(builder), how_(how) {}

    void walk(const xmlNode* node, int depth) {
        for (; node; node = node->next) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                b_.addText(reinterpret_cast<const char*>(node->content), emphasis_ > 0, strong_ > 0,
                           raised_ > 0);
                continue;
            }
            if (node->type == XML_ELEMENT_NODE)
                element(node, depth);
        }
    }

private:
    static std::string attribute(const xmlNode* node, const char* name) {
        xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
        std::string out = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return out;
    }
    // An ordered list's first number: its start, or 1.
    static int startOf(const xmlNode* node) {
        const std::string start = attribute(node, "start");
        int n = 0;
        for (const char c : start.substr(0, 6))
            if (c >= '0' && c <= '9')
                n = n * 10 + (c - '0');
            else
                return 1;
        return start.empty() || n == 0 ? 1 : n;
    }
    // Preformatted text: each line a line of code. The line break that
    // follows "<pre>" is no line of it.
    void codeLines(std::string_view text) {
        if (text.starts_with('\n'))
            text.remove_prefix(1);
        while (text.ends_with('\n'))
            text.remove_suffix(1);
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            b_.addCodeLine(text.substr(at, end - at));
            at = end + 1;
        }
    }

    void element(const xmlNode* node, int depth) {
        if (is(node, {"script", "style", "noscript", "template", "svg", "math"}))
            return;
        if (is(node, {"head"})) {
            for (const xmlNode* c = node->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && is(c, {"title"}) && b_.book().title.empty())
                    b_.setTitle(xmlTextOf(c));
            return;
        }
        if (is(node, {"title"}) || captionsTaken_.count(node))
            return;
        anchoredChapter(node);
        if (is(node, {"img", "image"})) {
            picture(node);
            return;
        }
        if (is(node, {"pre"})) {
            codeLines(xmlTextOf(node));
            return;
        }
        if (is(node, {"br"})) { // a line of verse or an address: a block of its own
            b_.endBlock();
            return;
        }
        if (is(node, {"hr"})) {
            b_.addSceneBreak();
            return;
        }
        if (depth > kDeepest) {
            b_.addText(xmlTextOf(node), emphasis_ > 0, strong_ > 0);
            return;
        }
        if (is(node, {"h1", "h2", "h3", "h4", "h5", "h6"})) {
            heading(node, depth);
            return;
        }
        if (is(node, {"tr"})) {
            row(node, depth);
            return;
        }
        if (is(node, {"td", "th"}) && cells_ >= 0) {
            cell(node, depth);
            return;
        }
        // A list's own paragraph is its item's text: the dash or number stays.
        if (is(node, {"p", "div"}) && b_.inEmptyListItem()) {
            walk(node->children, depth + 1);
            return;
        }
        const bool emphasis = is(node, {"em", "i", "cite", "dfn", "var"});
        const bool strong = is(node, {"strong", "b"});
        const bool raised = is(node, {"sup"});
        const bool quote = is(node, {"blockquote"});
        const bool item = is(node, {"li", "dt"});
        const bool block =
            item || is(node, {"p",       "div",        "pre",     "dd",     "td",      "th",
                              "caption", "figcaption", "address", "center", "section", "article",
                              "aside",   "header",     "footer",  "main",   "nav",     "table",
                              "tr",      "ul",         "ol",      "dl",     "body"});
        if (cells_ >= 0 && (block || quote) && !is(node, {"table"})) {
            walk(node->children, depth + 1); // a cell's paragraphs stay on its row's line
            return;
        }
        emphasis_ += emphasis;
        strong_ += strong;
        raised_ += raised;
        const BlockKind outer = b_.defaultKind();
        if (quote)
            b_.setDefaultKind(BlockKind::Quote);
        if (block || quote) {
            b_.endBlock();
            seenBlock_ = true;
        }
        const bool list = is(node, {"ol", "ul"});
        if (list)
            lists_.push_back(is(node, {"ol"}) ? startOf(node) : 0);
        if (item)
            b_.startListItem(lists_.empty() || lists_.back() == 0 ? 0 : lists_.back()++);
        walk(node->children, depth + 1);
        if (list)
            lists_.pop_back();
        if (block || quote)
            b_.endBlock();
        b_.setDefaultKind(outer);
        emphasis_ -= emphasis;
        strong_ -= strong;
        raised_ -= raised;
    }

    // A picture: its image when it is read, else its alt text.
    void picture(const xmlNode* node) {
        std::string src = attribute(node, "src");
        if (src.empty())
            src = attribute(node, "href");
        const std::string source =
            how_.images && !src.empty() ? how_.images->resolve(src) : std::string();
        if (source.empty()) {
            b_.addPicture(attribute(node, "alt"));
            return;
        }
        const std::size_t image = b_.imageOf(source, [&] { return how_.images->read(source); });
        const xmlNode* caption = figureCaptionOf(node);
        if (caption)
            captionsTaken_.insert(caption); // said under the picture, not again after it
        b_.addPicture(image, caption ? xmlTextOf(caption) : attribute(node, "alt"));
    }
    // The caption of the figure a picture stands in, if it has one.
    static const xmlNode* figureCaptionOf(const xmlNode* node) {
        for (const xmlNode* up = node->parent; up && up->type == XML_ELEMENT_NODE; up = up->parent)
            if (is(up, {"figure"})) {
                for (const xmlNode* c = up->children; c; c = c->next)
                    if (c->type == XML_ELEMENT_NODE && is(c, {"figcaption"}))
                        return c;
                return nullptr;
            }
        return nullptr;
    }

    // A chapter the table of contents starts at this element.
    void anchoredChapter(const xmlNode* node) {
        if (how_.chapterAnchors.empty())
            return;
        for (const char* name : {"id", "name"}) {
            const auto title = how_.chapterAnchors.find(attribute(node, name));
            if (title != how_.chapterAnchors.end() && anchorsTaken_.insert(title->first).second) {
                b_.startChapter(title->second);
                seenHeading_ = false; // its heading restates the title
                return;
            }
        }
    }

    // A table's row is a line, its cells apart by " | ", a header's cells
    // strong.
    void row(const xmlNode* node, int depth) {
        b_.endBlock();
        b_.startBlock(b_.defaultKind());
        const int outer = cells_;
        cells_ = 0;
        walk(node->children, depth + 1);
        cells_ = outer;
        b_.endBlock();
        seenBlock_ = true;
    }
    void cell(const xmlNode* node, int depth) {
        if (cells_++ > 0)
            b_.addText(" | ", false, false);
        const bool header = is(node, {"th"});
        strong_ += header;
        walk(node->children, depth + 1);
        strong_ -= header;
    }

    void heading(const xmlNode* node, int depth) {
        const bool chapter = how_.headingsStartChapters && is(node, {"h1", "h2"});
        const bool restatesTitle =
            !seenText() &&
            (((how_.skipFirstHeading || !how_.chapterAnchors.empty()) && !seenHeading_) ||
             restates(xmlTextOf(node)));
        seenHeading_ = true;
        if (chapter) {
            b_.startChapter(xmlTextOf(node));
            return;
        }
        if (restatesTitle)
            return;
        b_.startBlock(BlockKind::Paragraph);
        ++strong_;
        walk(node->children, depth + 1);
        --strong_;
        b_.endBlock();
    }

    // Whether a heading before the chapter's text says its title, or the
    // book's, again (as a contents label does, line breaks and dashes apart).
    bool restates(const std::string& heading) const {
        const auto letters = [](std::string_view text) {
            std::string out;
            for (const char c : text)
                if (std::isalnum(static_cast<unsigned char>(c)) ||
                    static_cast<unsigned char>(c) >= 0x80)
                    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return out;
        };
        const Book& book = b_.book();
        const std::string said = letters(heading);
        return !said.empty() &&
               ((!book.chapters.empty() && said == letters(book.chapters.back().title)) ||
                said == letters(book.title));
    }

    bool seenText() const {
        const Book& book = b_.book();
        return !book.chapters.empty() && !book.chapters.back().blocks.empty();
    }

    BookBuilder& b_;
    const HtmlReading& how_;
    int emphasis_ = 0;
    int raised_ = 0; // inside a <sup>: the calculator's exponent
    int strong_ = 0;
    std::vector<int> lists_; // the next number of each open list; 0 for a bulleted one
    int cells_ = -1;         // the cells of the row being read so far; -1 outside a row
    std::set<std::string> anchorsTaken_;
    std::set<const xmlNode*> captionsTaken_;
    bool seenBlock_ = false;
    bool seenHeading_ = false;
};

} // namespace

void readHtmlInto(BookBuilder& builder, std::string_view html, const HtmlReading& how) {
    if (html.size() > kLargestBookFile)
        throw BookError(
            formatMessage(translate("it is over %1 MB, far more than a calculator holds"),
                          {std::to_string(kLargestBookFile >> 20)}));
    // Decoded here, as the file declares or as its bytes show: libxml2 given
    // bytes it cannot decode leaves the rest of their paragraph out.
    const MarkupText text = markupToUtf8(html);
    if (!text.guess.empty())
        builder.addWarning(
            how.fileName.empty()
                ? formatMessage(translate("read as %1: %2"), {text.encoding, text.guess})
                : formatMessage(translate("%1 read as %2: %3"),
                                {how.fileName, text.encoding, text.guess}));
    // Tag soup is read as browsers read it; nothing is fetched from the
    // network. The book's size is bounded above, so libxml2's own limits
    // (10 MB a text node, 256 levels) need not cut a long paragraph.
    const XmlParse parse = parseHtmlText(text.utf8, HTML_PARSE_NOBLANKS);
    if (!parse.doc)
        throw BookError(translate("it is not HTML"));
    if (parse.tooDeep)
        throw BookError(
            how.fileName.empty()
                ? formatMessage(translate("it nests its elements deeper than %1 levels"),
                                {std::to_string(kDeepestHtml)})
                : formatMessage(
                      translate("its file \"%1\" nests its elements deeper than %2 levels"),
                      {how.fileName, std::to_string(kDeepestHtml)}));
    Walker walker(builder, how);
    walker.walk(xmlDocGetRootElement(parse.doc.get()), 0);
}

Book readHtmlBook(std::string_view html, std::string_view fallbackTitle,
                  const ImageReader* images) {
    BookBuilder builder;
    HtmlReading how;
    how.images = images;
    readHtmlInto(builder, html, how);
    if (builder.book().title.empty())
        builder.setTitle(fallbackTitle);
    return builder.take();
}

std::string htmlEntityText(std::string_view entity) {
    if (entity.starts_with('&'))
        entity.remove_prefix(1);
    if (entity.ends_with(';'))
        entity.remove_suffix(1);
    char32_t code = 0;
    if (entity.starts_with('#')) {
        const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
        const std::string digits(entity.substr(hex ? 2 : 1));
        if (digits.empty() || digits.size() > 8 ||
            digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                std::string::npos)
            return {};
        code = static_cast<char32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
    } else {
        const std::string nameText(entity);
        const htmlEntityDesc* desc =
            htmlEntityLookup(reinterpret_cast<const xmlChar*>(nameText.c_str()));
        if (!desc)
            return {};
        code = desc->value;
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return encodeUtf8(std::u32string(1, code));
}

} // namespace drova
