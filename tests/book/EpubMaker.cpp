/*
 * Builds small EPUB files for the tests in two steps. epubMembers() makes a list of names and
 * contents, and writeZip() puts such a list into an archive in the order given. Between the two a
 * test may change or add members, which is how damaged or unusual books are made. Failures while
 * writing are thrown as std::runtime_error.
 */
#include "EpubMaker.h"

#include <zip.h>

#include <stdexcept>

namespace drova::test {

void writeZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& members) {
    int error = 0;
    // ZIP_TRUNCATE drops what an archive of that name held, so a test can write the same path
    // again.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("cannot create " + path);
    for (const auto& [name, bytes] : members) {
        // The 0 leaves the bytes with the caller. libzip reads them only in zip_close(), so
        // members must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        // Gives the new entry's index, or a negative number on failure. A name already in the
        // archive is such a failure, as no overwrite flag is passed.
        const zip_int64_t at = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (at < 0)
            throw std::runtime_error("cannot add " + name);
        // EPUB wants its mimetype member first and uncompressed, so that the type can be read at a
        // fixed place. The rest is deflated at level 9.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(at),
                                 name == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(zip) != 0)
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::pair<std::string, std::string>>
epubMembers(const std::vector<std::pair<std::string, std::string>>& chapters,
            const std::string& navLinks, const std::string& extraManifest,
            const std::string& extraSpine) {
    std::string manifest =
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>" +
        extraManifest;
    std::string spine = "<itemref idref=\"nav\"/>";
    std::vector<std::pair<std::string, std::string>> members = {
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml",
         "<?xml version=\"1.0\"?><container version=\"1.0\" "
         "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
         "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
         "</rootfiles></container>"},
    };
    int n = 0;
    for (const auto& [name, body] : chapters) {
        // Ids run c1, c2 and so on, so extra manifest items need ids other than these and "nav".
        const std::string id = "c" + std::to_string(++n);
        manifest +=
            "<item id=\"" + id + "\" href=\"" + name + "\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
        // The body goes in unescaped, so it must be well-formed XHTML unless a test wants it
        // broken.
        members.push_back(
            {"OEBPS/" + name, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html>\n<html "
                              "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
                              "<body>" +
                                  body + "</body></html>"});
    }
    // Extra entries come after all chapters in the reading order.
    spine += extraSpine;
    members.push_back(
        {"OEBPS/content.opf",
         "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
         "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Les Mis&#233;rables"
         "</dc:title><dc:creator>Victor Hugo</dc:creator></metadata><manifest>" +
             manifest + "</manifest><spine>" + spine + "</spine></package>"});
    // The landmarks list stands before the contents, so a reader that takes the first nav gets the
    // wrong links.
    members.push_back(
        {"OEBPS/nav.xhtml",
         "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
         "xmlns:epub=\"http://www.idpf.org/2007/ops\"><body><nav epub:type=\"landmarks\">"
         "<ol><li><a href=\"cover.xhtml\">Cover</a></li></ol></nav><nav epub:type=\"toc\">"
         "<ol>" +
             navLinks + "</ol></nav></body></html>"});
    return members;
}

} // namespace drova::test
