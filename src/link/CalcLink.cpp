/*
 * Sends the variables of a file to the calculator one at a time, and probes for connected cables.
 * A send reads the file, splits it into one content per variable, moves the texts to the chosen
 * folder and opens a session; unless replacing is allowed, it then compares the calculator's
 * directory before anything goes out. The caller's SendProgress carries the percentage out and the
 * wish to cancel in, and a thread-local state links it to the library's callback.
 */
#include "link/CalcLink.h"

#include "core/calculator/CalcNames.h"
#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "link/CalcContents.h"
#include "link/LinkSession.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace drova {

namespace {

// The progress of the send on this thread: the library's callbacks take no
// argument. The library is never told to cancel: stopped inside a variable,
// it leaves the calculator waiting for the rest (PedroM shows "Link in
// progress" until it is reset), so a cancel takes effect between variables.
struct SendState {
    SendProgress* progress = nullptr;
    CalcUpdate* update = nullptr;
    int done = 0;  // variables sent
    int count = 1; // variables to send
    bool sending = false; // past the directory's reading, which moves no bar
};
thread_local SendState tSend;

void refresh() {
    if (!tSend.progress || !tSend.update || !tSend.sending)
        return;
    // Before the library has set a total, max1 is 0 and the variable counts as not begun, which
    // also avoids dividing by zero.
    const int within = tSend.update->max1 > 0
                           ? std::clamp(100 * tSend.update->cnt1 / tSend.update->max1, 0, 100)
                           : 0;
    // Each variable has an equal share of the bar, whatever its size. With 1 of 4 sent and the
    // next one half through, (100 * 1 + 50) / 4 gives 37.
    tSend.progress->percent = (100 * tSend.done + within) / tSend.count;
}
void nothing() {}

// A caller that passes no progress has no way to cancel.
bool cancelled(const SendProgress* progress) {
    return progress && progress->cancel;
}

struct ContentDeleter {
    void operator()(FileContent* c) const { tifiles_content_delete_regular(c); }
};
struct GroupDeleter {
    void operator()(FileContent** g) const { tifiles_content_delete_group(g); }
};

LinkResult cancelledAfter(int done, int count) {
    LinkResult r;
    r.status = LinkResult::Status::Cancelled;
    r.code = kLinkAborted;
    r.message = done == 0 ? std::string(translate("The send was cancelled."))
                          : formatMessage(translate("The send was cancelled after %1 of %2 parts, "
                                                    "which are on the calculator."),
                                          {std::to_string(done), std::to_string(count)});
    return r;
}

// The texts go into the chosen folder; pictures stay where the tags name them.
void moveTexts(FileContent** variables, int count, const std::string& folder) {
    // An empty choice leaves each variable in the folder the file names.
    if (folder.empty())
        return;
    for (int i = 0; i < count; ++i)
        for (unsigned e = 0; e < variables[i]->num_entries; ++e)
            if (VarEntry* v = variables[i]->entries[e]; v && v->type != kPictureVariableType)
                std::snprintf(v->folder, sizeof v->folder, "%s", folder.c_str());
}

// Those of `variables` the calculator's directory holds already.
std::vector<CalcVariable> heldAmong(FileContent** variables, int count,
                                    const std::vector<CalcVariable>& directory) {
    std::vector<CalcVariable> held;
    for (int i = 0; i < count; ++i)
        for (unsigned e = 0; e < variables[i]->num_entries; ++e) {
            const VarEntry* v = variables[i]->entries[e];
            if (!v)
                continue;
            // A variable without a folder belongs to main. Both sides are lowered, so the case of
            // a name does not hide a match.
            const std::string folder = calcLowercase(v->folder[0] ? v->folder : "main");
            const std::string name = calcLowercase(v->name);
            const auto there =
                std::find_if(directory.begin(), directory.end(), [&](const CalcVariable& d) {
                    return calcLowercase(d.folder) == folder && calcLowercase(d.name) == name;
                });
            // The calculator's own entry is kept, not the file's, so the caller sees the names,
            // type and size of what would be lost.
            if (there != directory.end())
                held.push_back(*there);
        }
    return held;
}

LinkResult wouldReplace(std::vector<CalcVariable> held) {
    LinkResult r;
    r.status = LinkResult::Status::WouldReplace;
    std::string names;
    for (const CalcVariable& h : held)
        names += (names.empty() ? "" : ", ") + encodeUtf8(decodeCalc(h.folder + "\\" + h.name));
    r.message = formatMessage(
        held.size() == 1
            ? translate("The calculator holds %1 already: sending would replace it.")
            : translate("The calculator holds %1 already: sending would replace them."),
        {names});
    // Moved only here, because the message above still needs the count and the names.
    r.held = std::move(held);
    return r;
}

} // namespace

LinkResult sendToCalculator(const CableChoice& cable, CalcModel model,
                            const std::filesystem::path& file, SendProgress* progress,
                            const SendChoice& choice) {
    initLinkLibraries();
    // The variables, one content each, so that a cancel can fall between them.
    std::unique_ptr<FileContent, ContentDeleter> whole(
        tifiles_content_create_regular(libraryModel(model)));
    if (!whole)
        return linkResultOf(kFirstCalcError + 1, cable, Exchange::Send);
    if (const int code = tifiles_file_read_regular(nameOf(file).c_str(), whole.get()); code != 0) {
        (void)whole.release(); // the library frees what it could not read
        return linkResultOf(code, cable, Exchange::Send);
    }
    FileContent** parts = nullptr;
    // Success without an array is treated as an error, since the count below reads from it.
    if (const int code = tifiles_ungroup_content(whole.get(), &parts); code != 0 || !parts)
        return linkResultOf(code ? code : kFirstCalcError + 1, cable, Exchange::Send);
    const std::unique_ptr<FileContent*, GroupDeleter> variables(parts);
    int count = 0;
    // The array carries no length; a null pointer marks its end.
    while (variables.get()[count])
        ++count;
    moveTexts(variables.get(), count, choice.folder);

    CalcUpdate update{};
    update.start = update.stop = update.label = nothing;
    update.refresh = update.pbar = refresh;
    // At least 1, because refresh divides by the count. The last member, sending, stays false
    // until the directory has been dealt with.
    tSend = {progress, &update, 0, std::max(count, 1)};
    // Clears the thread's state on each way out, since it points to the local update. The session
    // is declared later and so is closed first, while the state and update are still there for its
    // callbacks.
    struct Forget {
        ~Forget() { tSend = {}; }
    } forget;
    const LinkSession session(cable, model, Exchange::Send, &update, progress);
    // An opening that failed after the user asked to stop is told as a cancel, not as a cable
    // error.
    if (!session.opened())
        return cancelled(progress) ? cancelledAfter(0, count) : session.opened();
    // The directory is read in the session that will send, before the first variable goes out. If
    // it cannot be read the send ends here, since nobody could tell what would be replaced.
    if (!choice.replace) {
        const CalcListing directory = listInSession(session);
        if (!directory.result)
            return directory.result;
        if (auto held = heldAmong(variables.get(), count, directory.variables); !held.empty())
            return wouldReplace(std::move(held));
    }
    // Reading the directory may have left its own counts here. They are cleared before refresh is
    // let through, or the bar could start partway.
    update.cnt1 = update.max1 = 0;
    tSend.sending = true;
    int code = 0;
    for (int i = 0; code == 0 && i < count; ++i) {
        // At this point i variables have been sent in full, which is the number the message needs.
        if (cancelled(progress))
            return cancelledAfter(i, count);
        tSend.done = i;
        code = ticalcs_calc_send_var(session.calc(), MODE_NORMAL, variables.get()[i]);
    }
    // A cancel that arrives during the last variable changes nothing if that variable goes
    // through: all is sent and the result says so. Only together with an error does it count as a
    // cancel, and done, the index of the variable that failed, is then the number sent before it.
    if (cancelled(progress) && code != 0)
        return cancelledAfter(tSend.done, count);
    if (code != 0)
        return session.failure(code);
    // Set outright, because the library's last refresh need not have come at the very end.
    if (progress)
        progress->percent = 100;
    return {};
}

std::vector<CableChoice> findCables() {
    initLinkLibraries();
    std::vector<CableChoice> found;
    int** result = nullptr;
    if (ticables_probing_do(&result, 5, PROBE_ALL) != 0 || !result)
        return found;
    // In the order the cables are offered in, the SilverLink first.
    for (const CableKind kind : {CableKind::SilverLink, CableKind::DirectUsb, CableKind::GrayLink,
                                 CableKind::BlackLink, CableKind::Parallel}) {
        // The probe's table is indexed by the library's cable model and then by port, so one kind
        // can be found at several ports. The two virtual links are not in the list above and are
        // not reported.
        const CableModel model = libraryCable(kind);
        for (int port = PORT_1; port <= PORT_4; ++port)
            if (result[model] && result[model][port])
                found.push_back({kind, port});
    }
    // Releases the table, so the choices have to be copied out before this.
    ticables_probing_finish(&result);
    return found;
}

} // namespace drova
