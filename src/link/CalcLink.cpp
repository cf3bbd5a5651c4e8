#include "link/CalcLink.h"

#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "link/EmulatorPipeHold.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#define restrict __restrict
#include <ticables.h>
#include <ticalcs.h>
#include <tifiles.h>
#undef restrict

namespace drova {

namespace {

struct CableModelOf {
    CableKind kind;
    CableModel model;
};

constexpr CableModelOf kCableModels[] = {
    {CableKind::SilverLink, CABLE_SLV}, {CableKind::DirectUsb, CABLE_USB},
    {CableKind::GrayLink, CABLE_GRY},   {CableKind::BlackLink, CABLE_BLK},
    {CableKind::Parallel, CABLE_PAR},   {CableKind::VirtualTi, CABLE_VTI},
    {CableKind::TiEmu, CABLE_TIE},
};

CableModel libraryCable(CableKind kind) {
    return std::find_if(std::begin(kCableModels), std::end(kCableModels),
                        [kind](const CableModelOf& c) { return c.kind == kind; })
        ->model;
}

::CalcModel libraryModel(drova::CalcModel model) {
    switch (model) {
    case drova::CalcModel::TI89:
        return CALC_TI89;
    case drova::CalcModel::TI92P:
        return CALC_TI92P;
    case drova::CalcModel::V200:
        return CALC_V200;
    default:
        return CALC_TI92;
    }
}

// The libraries' own log: noise on attaching a cable, and errors this program
// reports itself, in words, from the codes.
void quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The libraries are set up once for the program.
void initLibraries() {
    static const bool once = [] {
        for (const char* domain : {"ticables", "ticalcs", "tifiles"})
            g_log_set_handler(domain,
                              static_cast<GLogLevelFlags>(
                                  G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_MESSAGE |
                                  G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG),
                              quiet, nullptr);
        tifiles_library_init();
        ticables_library_init();
        ticalcs_library_init();
        return true;
    }();
    (void)once;
}

// The library's own words for an error: its calculator layer first, then the
// cable's, then the files'.
std::string libraryText(int code) {
    char* text = nullptr;
    if (ticalcs_error_get(code, &text) == 0 && text) {
    } else if (ticables_error_get(code, &text) == 0 && text) {
    } else if (tifiles_error_get(code, &text) == 0 && text) {
    }
    std::string raw = text ? text : "error " + std::to_string(code);
    g_free(text);
    // "Msg: what.\nCause: why." as one sentence pair, without the labels.
    std::string out;
    for (std::size_t start = 0; start < raw.size();) {
        std::size_t end = raw.find('\n', start);
        if (end == std::string::npos)
            end = raw.size();
        std::string part = raw.substr(start, end - start);
        for (const char* label : {"Msg: ", "Cause: "})
            if (part.rfind(label, 0) == 0)
                part.erase(0, std::strlen(label));
        while (!part.empty() && (part.back() == '.' || part.back() == ' '))
            part.pop_back();
        if (!part.empty())
            out += (out.empty() ? "" : ": ") + part;
        start = end + 1;
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ' '))
        out.pop_back();
    // The library runs some sentences together ("permissions.If packages"):
    // a space after a full stop that a capital follows.
    for (std::size_t i = 1; i + 1 < out.size(); ++i)
        if (out[i] == '.' && std::islower(static_cast<unsigned char>(out[i - 1])) &&
            std::isupper(static_cast<unsigned char>(out[i + 1])))
            out.insert(i + 1, 1, ' ');
    return out;
}

// The codes this program tells apart (from the libraries' error lists).
constexpr int kTimeout = ERROR_READ_TIMEOUT;
constexpr int kAborted = 256;       // the user cancelled
constexpr int kRejectedTi92 = 263;  // the TI-92 skipped the variable
constexpr int kRejectedTi89 = 350;  // the TI-89 family did
constexpr int kFirstCableError = 1; // ticables' codes run below 256
constexpr int kLastOpenError = 60;  // opening or probing the cable
constexpr int kFirstCalcError = 256;
constexpr int kReadyAttempts = 2;
constexpr unsigned kTimeoutTenths = 20;
constexpr unsigned kEmulatorTimeoutTenths = 100;

// `answered`: the calculator had answered that it is ready, so a silence
// after is its own (a full memory shows "Memory" and waits for ENTER).
LinkResult resultOf(int code, const CableChoice& cable, bool answered = false) {
    LinkResult r;
    r.code = code;
    const std::string said = libraryText(code);
    const std::string cableText = formatMessage(
        translate("%1 on port %2"), {cableTitle(cable.kind), std::to_string(cable.port)});
    if (code == kAborted) {
        r.status = LinkResult::Status::Cancelled;
        r.message = translate("The send was cancelled.");
    } else if (code == kTimeout && answered) {
        r.status = LinkResult::Status::NoAnswer;
        r.message = translate("The calculator stopped answering during the send: its memory may "
                              "be full. Press ENTER on the calculator to clear its message, free "
                              "some memory there, and send again.");
    } else if (code == kTimeout) {
        r.status = LinkResult::Status::NoAnswer;
        // A calculator spoken to as another model shows a link error of its
        // own ("Link: MID?") until a key is pressed there.
        r.message = translate("The calculator did not answer. Check that it is on and at its "
                              "home screen, that the cable is plugged in at both ends, and that "
                              "the right calculator is chosen; if it shows a link error, press "
                              "ENTER on it.");
    } else if (code == kRejectedTi92 || code == kRejectedTi89) {
        r.status = LinkResult::Status::Refused;
        r.message = translate("The calculator refused the variable. A variable of that name may "
                              "be locked or archived there, or its memory is full: free some "
                              "memory, or export under another name.");
    } else if (code >= kFirstCableError && code <= kLastOpenError && code != kTimeout) {
        r.status = LinkResult::Status::NoCable;
        r.message = formatMessage(
            translate("No cable was found (%1). Plug it in, or choose another cable."),
            {cableText});
    } else {
        r.status = LinkResult::Status::Failed;
        r.message = translate("The send failed.");
    }
    if (r.status != LinkResult::Status::Cancelled)
        r.details = said;
    return r;
}

// The progress of the send on this thread: the library's callbacks take no
// argument. The library is never told to cancel: stopped inside a variable,
// it leaves the calculator waiting for the rest (PedroM shows "Link in
// progress" until it is reset), so a cancel takes effect between variables.
struct SendState {
    SendProgress* progress = nullptr;
    CalcUpdate* update = nullptr;
    int done = 0;  // variables sent
    int count = 1; // variables to send
};
thread_local SendState tSend;

void refresh() {
    if (!tSend.progress || !tSend.update)
        return;
    const int within = tSend.update->max1 > 0
                           ? std::clamp(100 * tSend.update->cnt1 / tSend.update->max1, 0, 100)
                           : 0;
    tSend.progress->percent = (100 * tSend.done + within) / tSend.count;
}
void nothing() {}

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
    r.code = kAborted;
    r.message = done == 0 ? std::string(translate("The send was cancelled."))
                          : formatMessage(translate("The send was cancelled after %1 of %2 parts, "
                                                    "which are on the calculator."),
                                          {std::to_string(done), std::to_string(count)});
    return r;
}

// Detaching the calculator closes the cable; closing it again would count a
// virtual cable's users down twice and spoil its next session.
struct CableDeleter {
    void operator()(CableHandle* h) const { ticables_handle_del(h); }
};
struct CalcDeleter {
    void operator()(CalcHandle* h) const {
        ticalcs_cable_detach(h);
        ticalcs_handle_del(h);
    }
};

} // namespace

LinkResult sendToCalculator(const CableChoice& cable, CalcModel model,
                            const std::filesystem::path& file, SendProgress* progress) {
    initLibraries();
    // The variables, one content each, so that a cancel can fall between them.
    std::unique_ptr<FileContent, ContentDeleter> whole(
        tifiles_content_create_regular(libraryModel(model)));
    if (!whole)
        return resultOf(kFirstCalcError + 1, cable);
    if (const int code = tifiles_file_read_regular(nameOf(file).c_str(), whole.get()); code != 0) {
        (void)whole.release(); // the library frees what it could not read
        return resultOf(code, cable);
    }
    FileContent** parts = nullptr;
    if (const int code = tifiles_ungroup_content(whole.get(), &parts); code != 0 || !parts)
        return resultOf(code ? code : kFirstCalcError + 1, cable);
    const std::unique_ptr<FileContent*, GroupDeleter> variables(parts);
    int count = 0;
    while (variables.get()[count])
        ++count;

    if (cable.kind == CableKind::TiEmu && !emulatorListens(cable.port)) {
        LinkResult none;
        none.status = LinkResult::Status::NoAnswer;
        none.message = formatMessage(translate("No emulator answered on the virtual link to TiEmu "
                                               "(port %1). Start TiEmu with its link cable set "
                                               "to TiEmu, then send again."),
                                     {std::to_string(cable.port)});
        return none;
    }
    // Let go last, after the cable is closed and counted out.
    EmulatorPipeHold hold;
    std::unique_ptr<CableHandle, CableDeleter> link(
        ticables_handle_new(libraryCable(cable.kind), static_cast<CablePort>(cable.port)));
    if (!link)
        return resultOf(kLastOpenError, cable);
    ticables_options_set_timeout(link.get(), kTimeoutTenths);
    std::unique_ptr<CalcHandle, CalcDeleter> calc(ticalcs_handle_new(libraryModel(model)));
    if (!calc)
        return resultOf(kFirstCalcError + 1, cable);
    CalcUpdate update{};
    update.start = update.stop = update.label = nothing;
    update.refresh = update.pbar = refresh;
    ticalcs_update_set(calc.get(), &update);
    tSend = {progress, &update, 0, std::max(count, 1)};
    struct Forget {
        ~Forget() { tSend = {}; }
    } forget;
    int code = ticalcs_cable_attach(calc.get(), link.get());
    if (code == 0)
        hold.take(cable);
    // Asked first whether it is ready, as link software does: the first
    // exchange of a session also lets an emulator's end of the cable settle.
    bool answered = false;
    for (int attempt = 0; code == 0 && attempt < kReadyAttempts; ++attempt) {
        code = ticalcs_calc_isready(calc.get());
        answered = code == 0;
        if (code == 0 || cancelled(progress))
            break;
        if (attempt + 1 < kReadyAttempts)
            code = 0;
    }
    // TiEmu takes the bytes at the calculator's pace from behind a pipe that
    // holds all of a variable: its answer to a large one comes seconds after
    // the last byte is written.
    if (code == 0 && cable.kind == CableKind::TiEmu)
        ticables_options_set_timeout(link.get(), kEmulatorTimeoutTenths);
    for (int i = 0; code == 0 && i < count; ++i) {
        if (cancelled(progress))
            return cancelledAfter(i, count);
        tSend.done = i;
        code = ticalcs_calc_send_var(calc.get(), MODE_NORMAL, variables.get()[i]);
    }
    if (cancelled(progress) && code != 0)
        return cancelledAfter(tSend.done, count);
    if (code != 0)
        return resultOf(code, cable, answered);
    if (progress)
        progress->percent = 100;
    return {};
}

std::vector<CableChoice> findCables() {
    initLibraries();
    std::vector<CableChoice> found;
    int** result = nullptr;
    if (ticables_probing_do(&result, 5, PROBE_ALL) != 0 || !result)
        return found;
    // In the order the cables are offered in, the SilverLink first.
    for (const CableModelOf& f : kCableModels) {
        if (f.model == CABLE_VTI || f.model == CABLE_TIE)
            continue;
        for (int port = PORT_1; port <= PORT_4; ++port)
            if (result[f.model] && result[f.model][port])
                found.push_back({f.kind, port});
    }
    ticables_probing_finish(&result);
    return found;
}

} // namespace drova
