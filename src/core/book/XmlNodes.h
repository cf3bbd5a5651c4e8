#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>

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

} // namespace drova
