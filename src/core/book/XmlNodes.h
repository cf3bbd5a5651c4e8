#pragma once

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace drova {

// A parsed document of libxml2, freed with it.
struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

// A node's whole text, its descendants' included.
inline std::string xmlTextOf(const xmlNode* node) {
    std::string out;
    if (xmlChar* text = xmlNodeGetContent(node)) {
        out = reinterpret_cast<const char*>(text);
        xmlFree(text);
    }
    return out;
}

// An attribute's value, empty when there is none.
inline std::string xmlAttribute(const xmlNode* node, const char* name) {
    std::string out;
    if (xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name))) {
        out = reinterpret_cast<const char*>(value);
        xmlFree(value);
    }
    return out;
}

// How deep libxml2 nests HTML elements once its limits are relaxed; a
// deeper file is refused rather than read in part.
inline constexpr int kDeepestHtml = 2048;

struct XmlParse {
    XmlDoc doc;
    bool tooDeep = false; // libxml2 stopped at its nesting limit
};

// HTML (tag soup allowed) that is already UTF-8: its own declaration of an
// encoding is ignored, nothing is fetched, no limit of libxml2's cuts a long
// text (the caller bounds the size).
inline XmlParse parseHtmlText(std::string_view utf8, int extraOptions = 0) {
    struct CtxtFree {
        void operator()(htmlParserCtxt* c) const { htmlFreeParserCtxt(c); }
    };
    XmlParse out;
    const std::unique_ptr<htmlParserCtxt, CtxtFree> ctxt(htmlNewParserCtxt());
    if (!ctxt)
        return out;
    out.doc.reset(htmlCtxtReadMemory(
        ctxt.get(), utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
            HTML_PARSE_IGNORE_ENC | XML_PARSE_HUGE | extraOptions));
    const xmlError* error = xmlCtxtGetLastError(ctxt.get());
    out.tooDeep =
        error && error->message &&
        std::string_view(error->message).find("Excessive depth") != std::string_view::npos;
    return out;
}

} // namespace drova
