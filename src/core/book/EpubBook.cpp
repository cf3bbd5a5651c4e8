/*
 * Turns an EPUB, a zip of XHTML pages, into a Book. readEpubBook goes from META-INF/container.xml
 * to the package file, takes its manifest and spine, then looks for chapter titles in the
 * navigation page, then in the NCX, and failing both leaves them to the pages' headings. The pages
 * are then read in spine order into one BookBuilder. Container does all the reading from the zip
 * and keeps running totals of the bytes inflated, so one instance serves the whole import. Paths
 * written in the book's files go through resolveEpubPath, so that names from the manifest, the
 * contents and the encryption list can be compared.
 */
#include "core/book/EpubBook.h"

#include "core/book/BookBuilder.h"
#include "core/book/BookEncoding.h"
#include "core/book/HtmlBook.h"
#include "core/book/XmlNodes.h"
#include "core/messages/Translation.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace drova {

namespace {

// Discards rather than closes: the archive is opened read-only, so there is nothing to write back.
struct ZipClose {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using Doc = XmlDoc;

// In a document read by the XML parser a declared prefix is kept apart from the name, so a
// dc:title element gives "title".
std::string localName(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

// Every element below `node` (itself included) named `name`, in order.
void collect(const xmlNode* node, const char* name, std::vector<const xmlNode*>& out,
             int depth = 0) {
    // The walk goes on to the following siblings, so passing a node's children covers them all.
    // Nesting is cut at 256 levels to bound the recursion.
    for (; node && depth < 256; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (localName(node) == name)
            out.push_back(node);
        collect(node->children, name, out, depth + 1);
    }
}

// Finds a descendant at any depth, not just a direct child: the first in document order, as
// collect takes a parent before its children. Null when there is none or when the node given is
// null, so the result of one call can be passed to the next.
const xmlNode* firstChild(const xmlNode* node, const char* name) {
    std::vector<const xmlNode*> found;
    if (node)
        collect(node->children, name, found);
    return found.empty() ? nullptr : found.front();
}

// The package's files, read from the zip within the bounds.
class Container {
public:
    // Each failure here throws BookError, so a Container that exists has an open archive and its
    // names indexed.
    Container(const std::filesystem::path& file, const EpubLimits& limits) : limits_(limits) {
        int error = 0;
        // ZIP_CHECKCONS asks libzip for stricter consistency checks; an archive that fails them is
        // refused at once.
        zip_.reset(zip_open(file.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!zip_) {
            zip_error_t e;
            zip_error_init_with_code(&e, error);
            const std::string why = zip_error_strerror(&e);
            zip_error_fini(&e);
            throw BookError(formatMessage(translate("it is not a readable zip file (%1)"), {why}));
        }
        const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
        if (count < 0 || static_cast<std::size_t>(count) > limits_.mostMembers)
            throw BookError(translate("it holds more files than an e-book does"));
        // emplace keeps the first entry when a name occurs twice, so a later duplicate is never
        // read. An entry whose name libzip cannot give is passed over.
        for (zip_int64_t i = 0; i < count; ++i)
            if (const char* name = zip_get_name(zip_.get(), static_cast<zip_uint64_t>(i), 0))
                names_.emplace(name, static_cast<zip_uint64_t>(i));
    }

    bool has(const std::string& name) const { return names_.count(name) != 0; }

    // Images are counted apart from the text: a book's photos do not leave
    // its last chapters out.
    std::string read(const std::string& name, bool image = false) {
        const auto it = names_.find(name);
        if (it == names_.end())
            throw BookError(formatMessage(translate("it has no file \"%1\""), {name}));
        std::unique_ptr<zip_file_t, ZipFileClose> f(zip_fopen_index(zip_.get(), it->second, 0));
        if (!f)
            throw BookError(formatMessage(translate("its file \"%1\" cannot be read (%2)"),
                                          {name, zip_strerror(zip_.get())}));
        // Read in pieces, never trusting the size the zip declares: a member
        // that inflates past the bounds is refused as soon as it does.
        std::string out;
        char piece[1 << 16];
        for (;;) {
            const zip_int64_t n = zip_fread(f.get(), piece, sizeof piece);
            if (n < 0)
                throw BookError(formatMessage(translate("its file \"%1\" is damaged (%2)"),
                                              {name, zip_file_strerror(f.get())}));
            if (n == 0)
                break;
            out.append(piece, static_cast<std::size_t>(n));
            // Both totals grow over all reads of this object and are held to the same
            // largestTotal, so a file read twice counts twice. Once a total is past the bound,
            // each later read of that kind that yields bytes fails too.
            std::size_t& total = image ? imagesTotal_ : total_;
            total += static_cast<std::size_t>(n);
            if (out.size() > limits_.largestMember || total > limits_.largestTotal)
                throw BookError(formatMessage(
                    translate("its file \"%1\" inflates past what an e-book holds (a zip bomb?)"),
                    {name}));
        }
        return out;
    }

private:
    std::unique_ptr<zip_t, ZipClose> zip_;
    std::map<std::string, zip_uint64_t> names_;
    // Held by reference: the caller's limits must outlive this object.
    const EpubLimits& limits_;
    std::size_t total_ = 0;
    std::size_t imagesTotal_ = 0;
};

// The parser's own messages are silenced because a failure is thrown as a BookError naming the
// file. The document returned is therefore never null.
Doc parseXml(const std::string& text, const std::string& name) {
    // No network, no entities expanded, no DTD loaded.
    Doc doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), name.c_str(), nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc)
        throw BookError(formatMessage(translate("its file \"%1\" is not well-formed XML"), {name}));
    return doc;
}

// Converts the bytes to UTF-8 before parsing. Unlike parseXml it does not throw for a null
// document, so the caller has to test for one.
Doc parseHtml(const std::string& bytes) {
    return parseHtmlText(markupToUtf8(bytes).utf8).doc;
}

// Keeps the final slash, so that a relative link can be appended directly: "OEBPS/text/a.xhtml"
// gives "OEBPS/text/". A file at the container's root gives an empty folder.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file the package declares. The path is empty when the href does not resolve to a place in the
// container, and the warning about it then shows the href instead.
struct ManifestItem {
    std::string path; // in the container
    std::string href; // as the manifest writes it
    std::string mediaType;
    std::string properties;
};

// File (in the container) -> the chapters the table of contents starts in
// it, in order: the element's id they point at (none: the file's start) and
// the title.
struct Entry {
    std::string fragment;
    std::string title;
};
using Titles = std::map<std::string, std::vector<Entry>>;


std::string fragmentOf(std::string_view href) {
    return urlDecoded(splitHref(href).second);
}

// Files an entry under its container path, in the order met. "a.xhtml#s1" and "a.xhtml#s2" become
// two entries of a.xhtml, while a second "a.xhtml#s1" is dropped.
void addEntry(Titles& titles, const std::string& path, std::string_view href,
              std::string_view title) {
    std::vector<Entry>& entries = titles[path];
    const std::string fragment = fragmentOf(href);
    for (const Entry& e : entries)
        if (e.fragment == fragment)
            return; // listed twice: the first title
    entries.push_back({fragment, chapterTitleOf(title)});
}

// Takes the links of the first nav element that qualifies, nested lists flattened in document
// order, and stops there. Links resolve from the navigation page's own folder, which need not be
// the package's.
void navTitles(Container& zip, const std::string& navPath, Titles& titles) {
    const Doc doc = parseHtml(zip.read(navPath));
    if (!doc)
        return;
    std::vector<const xmlNode*> navs;
    collect(xmlDocGetRootElement(doc.get()), "nav", navs);
    for (const xmlNode* nav : navs) {
        // The HTML parser keeps the prefix in the name: epub:type.
        const std::string type = xmlAttribute(nav, "epub:type");
        // A nav typed as something else, such as landmarks or a page list, is skipped; one with an
        // empty type is accepted.
        if (!type.empty() && type.find("toc") == std::string::npos)
            continue;
        std::vector<const xmlNode*> links;
        collect(nav->children, "a", links);
        for (const xmlNode* a : links) {
            const std::string href = xmlAttribute(a, "href");
            const std::string path = resolveEpubPath(folderOf(navPath), href);
            if (!path.empty())
                addEntry(titles, path, href, xmlTextOf(a));
        }
        return;
    }
}

// collect returns nested navPoints as well, so a sub-chapter becomes an entry of its own after its
// parent.
void ncxTitles(Container& zip, const std::string& ncxPath, Titles& titles) {
    const Doc doc = parseXml(zip.read(ncxPath), ncxPath);
    std::vector<const xmlNode*> points;
    collect(xmlDocGetRootElement(doc.get()), "navPoint", points);
    for (const xmlNode* point : points) {
        // The first match is the point's own label, since the NCX format puts a point's label and
        // content before the points nested in it.
        const xmlNode* label = firstChild(point, "text");
        const xmlNode* content = firstChild(point, "content");
        if (!label || !content)
            continue;
        const std::string src = xmlAttribute(content, "src");
        const std::string path = resolveEpubPath(folderOf(ncxPath), src);
        if (!path.empty())
            addEntry(titles, path, src, xmlTextOf(label));
    }
}

// The files META-INF/encryption.xml says are encrypted, fonts obfuscated as
// EPUB allows left out (their text is not the book's).
std::set<std::string> encryptedFiles(Container& zip) {
    std::set<std::string> files;
    const std::string listing = "META-INF/encryption.xml";
    if (!zip.has(listing))
        return files;
    const Doc doc = parseXml(zip.read(listing), listing);
    std::vector<const xmlNode*> data;
    collect(xmlDocGetRootElement(doc.get()), "EncryptedData", data);
    for (const xmlNode* one : data) {
        const xmlNode* method = firstChild(one, "EncryptionMethod");
        // An entry with no method leaves this empty, matches neither font scheme and so counts as
        // encrypted.
        const std::string algorithm = method ? xmlAttribute(method, "Algorithm") : "";
        if (algorithm == "http://www.idpf.org/2008/embedding" ||
            algorithm == "http://ns.adobe.com/pdf/enc#RC")
            continue;
        // Resolved from the container's root, so that the result matches the zip's names and the
        // manifest's paths.
        if (const xmlNode* reference = firstChild(one, "CipherReference"))
            files.insert(resolveEpubPath("", xmlAttribute(reference, "URI")));
    }
    return files;
}

} // namespace

// Both views point into the text passed in and last only as long as it does. "a.xhtml#s1" gives
// "a.xhtml" and "s1"; without a mark the second is empty.
std::pair<std::string_view, std::string_view> splitHref(std::string_view href) {
    const std::size_t mark = href.find('#'); // a URL's fragment mark, no tag
    if (mark == std::string_view::npos)
        return {href, {}};
    return {href.substr(0, mark), href.substr(mark + 1)};
}

// Decodes in one pass: "%41" gives 4 * 16 + 1 = 65, an "A", while "%2541" gives "%41" and is not
// decoded again. A percent sign without two hex digits after it is copied as it stands, and a plus
// is not turned into a space.
std::string urlDecoded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto hex = [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c))
                       ? (std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : (std::tolower(c) - 'a' + 10))
                       : -1;
        };
        // The length is tested before the digits, so a percent sign near the end does not read
        // past the text.
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            out += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Gives the container name a link stands for, or an empty string when it is refused. The folder
// must be empty or end in a slash. For "OEBPS/text/" and "../img/a.png" the parts are OEBPS and
// text, ".." drops text, and the result is "OEBPS/img/a.png".
std::string resolveEpubPath(std::string_view folder, std::string_view href) {
    // The fragment is cut off before decoding, so an encoded %23 stays part of the file name. The
    // tests that follow see the decoded text, so encoded dots, slashes and colons count as well.
    const std::string decoded = urlDecoded(splitHref(href).first);
    // A colon refuses links with a scheme, such as http:, and a link that is only a fragment has
    // no path left.
    if (decoded.empty() || decoded.front() == '/' || decoded.find(':') != std::string::npos ||
        decoded.find('\\') != std::string::npos)
        return {};
    std::vector<std::string> parts;
    const std::string whole = std::string(folder) + decoded;
    std::size_t at = 0;
    while (at <= whole.size()) {
        std::size_t slash = whole.find('/', at);
        if (slash == std::string::npos)
            slash = whole.size();
        const std::string part = whole.substr(at, slash - at);
        if (part == "..") {
            if (parts.empty())
                return {}; // climbs out of the container
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// Throws BookError when the package or a page it needs cannot be read, so no partial book is
// returned. A spine file that is merely missing becomes a warning, unless no page at all was read.
Book readEpubBook(const std::filesystem::path& file, const EpubLimits& limits,
                  const CancelFlag* cancel) {
    Container zip(file, limits);
    if (!zip.has("META-INF/container.xml"))
        throw BookError(translate("it has no META-INF/container.xml: it is not an EPUB book"));
    const Doc container = parseXml(zip.read("META-INF/container.xml"), "META-INF/container.xml");
    const xmlNode* rootfile = firstChild(xmlDocGetRootElement(container.get()), "rootfile");
    const std::string opfPath =
        rootfile ? resolveEpubPath("", xmlAttribute(rootfile, "full-path")) : "";
    if (opfPath.empty() || !zip.has(opfPath))
        throw BookError(translate("its container names no package file it holds"));
    const Doc opf = parseXml(zip.read(opfPath), opfPath);
    const xmlNode* package = xmlDocGetRootElement(opf.get());
    const std::string base = folderOf(opfPath);

    BookBuilder builder;
    if (const xmlNode* title = firstChild(package, "title"))
        builder.setTitle(xmlTextOf(title));
    if (const xmlNode* creator = firstChild(package, "creator"))
        builder.setAuthor(xmlTextOf(creator));

    // Keyed by id, which the spine's idref and toc attributes refer to. A repeated id replaces the
    // earlier item.
    std::map<std::string, ManifestItem> manifest;
    std::vector<const xmlNode*> items;
    collect(firstChild(package, "manifest"), "item", items);
    for (const xmlNode* item : items)
        manifest[xmlAttribute(item, "id")] = {
            resolveEpubPath(base, xmlAttribute(item, "href")), xmlAttribute(item, "href"),
            xmlAttribute(item, "media-type"), xmlAttribute(item, "properties")};

    const xmlNode* spine = firstChild(package, "spine");
    std::vector<const xmlNode*> refs;
    collect(spine, "itemref", refs);
    // A table of contents serves when it points at the book's own files.
    std::set<std::string> spinePaths;
    for (const xmlNode* ref : refs)
        if (const auto item = manifest.find(xmlAttribute(ref, "idref")); item != manifest.end())
            spinePaths.insert(item->second.path);
    // One entry that points at a spine file is enough to accept a table of contents.
    const auto pointsIn = [&](const Titles& t) {
        return std::any_of(t.begin(), t.end(),
                           [&](const auto& entry) { return spinePaths.count(entry.first) > 0; });
    };
    Titles titles;
    for (const auto& [id, item] : manifest)
        if (item.properties.find("nav") != std::string::npos && zip.has(item.path))
            navTitles(zip, item.path, titles);
    const char* chaptersFrom = translatableText("chapters from the book's navigation");
    if (!pointsIn(titles)) {
        // Cleared because entries pointing elsewhere would leave the map non-empty, which further
        // down turns off chapters from headings.
        titles.clear();
        chaptersFrom = translatableText("chapters from the book's NCX table of contents");
        if (spine) {
            // The toc attribute holds the manifest id of the NCX, not its path.
            const auto ncx = manifest.find(xmlAttribute(spine, "toc"));
            if (ncx != manifest.end() && zip.has(ncx->second.path))
                ncxTitles(zip, ncx->second.path, titles);
        }
    }
    if (!pointsIn(titles)) {
        titles.clear();
        chaptersFrom = translatableText("chapters from the book's headings");
    }
    builder.addNote(translate(chaptersFrom));
    const std::set<std::string> encrypted = encryptedFiles(zip);
    std::set<std::string> read;
    std::vector<std::string> leftOut;
    std::string folder; // of the page being read, where its images' sources start
    ImageReader images;
    // The folder is captured by reference and set anew before each page, so a relative source
    // resolves from the page being read.
    images.resolve = [&](std::string_view src) {
        return isOutsideSource(src) ? std::string() : resolveEpubPath(folder, src);
    };
    // A missing, encrypted or unreadable image is reported in its error field rather than thrown,
    // so it does not end the import as an unreadable page does.
    images.read = [&](const std::string& source) {
        BookImage image;
        if (!zip.has(source))
            image.error = translate("it is not in the book");
        else if (encrypted.count(source))
            image.error = translate("it is encrypted (DRM)");
        else
            try {
                image.bytes = zip.read(source, true);
            } catch (const BookError& e) {
                image.error = e.what();
            }
        return image;
    };
    for (const xmlNode* ref : refs) {
        // Tested once per spine entry: a cancel set while a page is being read is noticed at the
        // next entry, if there is one.
        if (cancel && *cancel)
            throw BookCancelled();
        if (xmlAttribute(ref, "linear") == "no")
            continue;
        const std::string idref = xmlAttribute(ref, "idref");
        const auto item = manifest.find(idref);
        if (item == manifest.end()) {
            leftOut.push_back(formatMessage(translate("\"%1\" (not in the manifest)"), {idref}));
            continue;
        }
        const std::string& path = item->second.path;
        if (path.empty()) {
            leftOut.push_back(
                formatMessage(translate("\"%1\" (climbs out of the book)"), {item->second.href}));
            continue;
        }
        if (!zip.has(path)) {
            leftOut.push_back(formatMessage(translate("\"%1\" (not in the book)"), {path}));
            continue;
        }
        // Unlike a missing file, one encrypted page ends the whole import.
        if (encrypted.count(path))
            throw BookError(translate(
                "its chapters are encrypted (DRM): only the reading software it was sold for "
                "can read them"));
        if (item->second.properties.find("nav") != std::string::npos)
            continue; // the table of contents itself, written anew from the chapters
        // Paths are entered only after the checks above, so an empty set after the loop means that
        // no page was read, as when the spine lists nothing but the navigation page.
        if (!read.insert(path).second)
            continue; // listed twice
        HtmlReading how;
        how.fileName = path;
        how.images = &images;
        folder = folderOf(path);
        // With a table of contents in use, a page it does not list starts no chapter here, and its
        // headings start none either.
        if (!titles.empty()) {
            how.headingsStartChapters = false;
            // The file's first entry starts its chapter at the file's start
            // (a new file is a new chapter, whatever its anchor); the others
            // where their anchors stand.
            if (const auto entries = titles.find(path); entries != titles.end())
                for (const Entry& entry : entries->second) {
                    // The flag also tells whether this file's chapter has begun. With entries
                    // "One" at s1 and "Two" at s2, "One" starts at once and "Two" waits for the
                    // anchor s2. A later entry without a fragment is passed over, as the file's
                    // start is already taken.
                    if (!how.skipFirstHeading) {
                        builder.startChapter(entry.title);
                        how.skipFirstHeading = true;
                    } else if (!entry.fragment.empty()) {
                        how.chapterAnchors.emplace(entry.fragment, entry.title);
                    }
                }
        }
        readHtmlInto(builder, zip.read(path), how);
    }
    if (read.empty())
        throw BookError(translate("no file of its reading order (the spine) is in the book"));
    if (!leftOut.empty()) {
        std::string files;
        for (const std::string& one : leftOut)
            files += (files.empty() ? "" : ", ") + one;
        builder.addWarning(formatMessage(
            translatePlural("%1 file of the reading order is left out: %2",
                            "%1 files of the reading order are left out: %2", leftOut.size()),
            {std::to_string(leftOut.size()), files}));
    }
    return builder.take();
}

} // namespace drova
