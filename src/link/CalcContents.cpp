/*
 * Reads from a connected calculator: its directory, chosen variables or its screen. Each of these
 * reads opens a LinkSession of its own, which lasts until the function returns, and checks that it
 * opened before asking for anything. Receiving lists the directory in that same session first and
 * builds its requests from the entries found there. A failure comes back in the result, with a
 * status and a message, and without data.
 */
#include "link/CalcContents.h"

#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"
#include "link/LinkSession.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace drova {

namespace {

// The library wants the address of a pointer; it gets that of the parameter, a copy, which is
// enough because unique_ptr is done with its own.
struct TreeDeleter {
    void operator()(GNode* tree) const { ticalcs_dirlist_destroy(&tree); }
};
struct ContentDeleter {
    void operator()(FileContent* c) const { tifiles_content_delete_regular(c); }
};

// What a session cannot do, in words, before it is asked.
LinkResult notOffered(Exchange what) {
    LinkResult r;
    r.status = LinkResult::Status::Failed;
    r.message = what == Exchange::Screen
                    ? translate("This calculator's link does not send its screen.")
                    : translate("This calculator's link does not list or send its variables.");
    return r;
}

// The directory's variables: the tree's children are its folders, theirs
// the variables.
std::vector<CalcVariable> variablesOf(GNode* tree) {
    std::vector<CalcVariable> out;
    // A null tree gives an empty list.
    for (GNode* folder = tree ? g_node_first_child(tree) : nullptr; folder;
         folder = g_node_next_sibling(folder)) {
        const auto* entry = static_cast<const VarEntry*>(folder->data);
        for (GNode* node = g_node_first_child(folder); node; node = g_node_next_sibling(node)) {
            const auto* v = static_cast<const VarEntry*>(node->data);
            if (!v)
                continue;
            CalcVariable var;
            // The variable's own folder comes first, then the name of the folder node it hangs
            // under, and main where that node carries no entry.
            var.folder = v->folder[0] ? v->folder : (entry ? entry->name : "main");
            var.name = v->name;
            var.type = v->type;
            var.size = v->size;
            out.push_back(std::move(var));
        }
    }
    return out;
}

} // namespace

CalcListing listInSession(const LinkSession& session) {
    CalcListing listing;
    if (!session.offers(OPS_DIRLIST)) {
        listing.result = notOffered(Exchange::List);
        return listing;
    }
    GNode* vars = nullptr;
    GNode* apps = nullptr;
    const int code = ticalcs_calc_get_dirlist(session.calc(), &vars, &apps);
    // Both trees are owned before the code is checked, so they are freed after a failure too. The
    // applications are not used, but their tree has to be freed all the same.
    const std::unique_ptr<GNode, TreeDeleter> keepVars(vars), keepApps(apps);
    if (code != 0) {
        listing.result = session.failure(code);
        return listing;
    }
    listing.variables = variablesOf(vars);
    return listing;
}

std::string variableTypeName(CalcModel model, int type) {
    initLinkLibraries();
    const char* name = tifiles_vartype2string(libraryModel(model), static_cast<uint8_t>(type));
    if (name && *name)
        return name;
    // A type without a library name is shown by its low byte, in at least two digits: 7 gives
    // "0x07". With the closing zero that takes 5 of the 8 bytes.
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(type) & 0xFF);
    return hex;
}

std::string variableFileExtension(CalcModel model, int type) {
    initLinkLibraries();
    // The library's extension comes without a dot. Where it gives none, the file gets ".var".
    const char* ext = tifiles_vartype2fext(libraryModel(model), static_cast<uint8_t>(type));
    return std::string(".") + (ext && *ext ? ext : "var");
}

// Splits at the last backslash, so "Main\Pic1" and plain "Pic1" both give main and pic1. Since the
// parts come back in lower case, whatever they are compared with must be lowered as well.
std::pair<std::string, std::string> folderAndName(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string_view::npos)
        return {"main", calcLowercase(path)};
    return {calcLowercase(path.substr(0, slash)), calcLowercase(path.substr(slash + 1))};
}

CalcListing listCalculator(const CableChoice& cable, CalcModel model) {
    const LinkSession session(cable, model, Exchange::List);
    if (!session.opened())
        return {session.opened(), {}};
    return listInSession(session);
}

Received receiveFromCalculator(const CableChoice& cable, CalcModel model,
                               const std::vector<std::string>& paths) {
    Received received;
    const LinkSession session(cable, model, Exchange::Receive);
    if (!session.opened()) {
        received.result = session.opened();
        return received;
    }
    // Its type from the directory: a request for a name it does not hold
    // is met with silence, and a wait, on some calculators.
    CalcListing listing = listInSession(session);
    // Sent is the default status and the one that tests true, so a listing that worked passes here
    // although nothing was sent.
    if (!listing.result) {
        received.result = listing.result;
        return received;
    }
    for (const std::string& path : paths) {
        const auto [folder, name] = folderAndName(path);
        const auto held = std::find_if(
            listing.variables.begin(), listing.variables.end(), [&](const CalcVariable& v) {
                return calcLowercase(v.folder) == folder && calcLowercase(v.name) == name;
            });
        // One name that is not held ends the call and drops what was received before it: the
        // caller gets all the paths or none.
        if (held == listing.variables.end()) {
            received.result.status = LinkResult::Status::Failed;
            received.result.message =
                formatMessage(translate("The calculator holds no variable %1\\%2."),
                              {encodeUtf8(decodeCalc(folder)), encodeUtf8(decodeCalc(name))});
            received.variables.clear();
            return received;
        }
        // The request starts as zeros and each copy stops one byte short of its field, so a name
        // that had to be cut still ends in a zero. The names are sent as the calculator spells
        // them, not in the lower case used for the search.
        VarRequest request{};
        std::strncpy(request.folder, held->folder.c_str(), sizeof request.folder - 1);
        std::strncpy(request.name, held->name.c_str(), sizeof request.name - 1);
        request.type = static_cast<uint8_t>(held->type);
        // A new content for each variable, so that its first entry is the one just received.
        std::unique_ptr<FileContent, ContentDeleter> back(
            tifiles_content_create_regular(libraryModel(model)));
        if (const int code = ticalcs_calc_recv_var(session.calc(), MODE_NORMAL, back.get(),
                                                   &request);
            code != 0) {
            received.result = session.failure(code);
            received.variables.clear();
            return received;
        }
        // The library reported success but delivered no entry, so there is no code of its own to
        // pass on and a general calculator error takes its place.
        if (back->num_entries < 1 || !back->entries[0]) {
            received.result = session.failure(kFirstCalcError + 1);
            received.variables.clear();
            return received;
        }
        // The data can contain zero bytes, so it is copied by its size. It must be copied, because
        // the entry is freed with its content at the end of this turn.
        const VarEntry* v = back->entries[0];
        // Some calculators answer with another type byte than they list
        // (PedroM's 0x21): the listed one says what it is.
        received.variables.push_back(
            {*held, std::string(reinterpret_cast<const char*>(v->data), v->size)});
    }
    return received;
}

ReceivedScreen receiveScreen(const CableChoice& cable, CalcModel model) {
    ReceivedScreen shot;
    const LinkSession session(cable, model, Exchange::Screen);
    if (!session.opened()) {
        shot.result = session.opened();
        return shot;
    }
    if (!session.offers(OPS_SCREEN)) {
        shot.result = notOffered(Exchange::Screen);
        return shot;
    }
    CalcScreenCoord coord{};
    coord.format = SCREEN_FULL;
    uint8_t* bitmap = nullptr;
    const int code = ticalcs_calc_recv_screen(session.calc(), &coord, &bitmap);
    // Owned before the checks, so that a bitmap handed over along with an error is freed too.
    const std::unique_ptr<uint8_t, decltype(&g_free)> keep(bitmap, &g_free);
    // Success without a bitmap counts as a failure, since the loop below reads from it.
    if (code != 0 || !bitmap) {
        shot.result = session.failure(code ? code : kFirstCalcError + 1);
        return shot;
    }
    // The rows are the whole display memory's (240 pixels on a TI-89 too);
    // the screen is its clipped part, as the calculator shows it.
    const int span = (static_cast<int>(coord.width) + 7) / 8;
    // The step from row to row comes from the full width, not the clipped one: at 240 pixels a row
    // takes 30 bytes, even where only the first 160 pixels are kept. A clipped size of zero means
    // that the full size is used.
    const int width = static_cast<int>(coord.clipped_width ? coord.clipped_width : coord.width);
    const int height =
        static_cast<int>(coord.clipped_height ? coord.clipped_height : coord.height);
    shot.screen = ScreenBitmap(width, height);
    // The leftmost pixel is the highest bit of its byte: x = 10 lies in byte 1 of the row, under
    // the mask 0x80 >> 2 = 0x20.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shot.screen.set(x, y, bitmap[y * span + x / 8] & (0x80 >> (x % 8)));
    return shot;
}

} // namespace drova
