#include "link/LinkSession.h"

#include "core/messages/Translation.h"

#include <algorithm>
#include <cctype>
#include <cstring>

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

} // namespace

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

namespace {

// The libraries' own log: noise on attaching a cable, and errors this program
// reports itself, in words, from the codes.
void quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

void initLinkLibraries() {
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

namespace {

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

constexpr int kTimeout = ERROR_READ_TIMEOUT;
constexpr int kRejectedTi92 = 263;  // the TI-92 skipped the variable
constexpr int kRejectedTi89 = 350;  // the TI-89 family did
constexpr int kFirstCableError = 1; // ticables' codes run below 256
constexpr int kLastOpenError = 60;  // opening or probing the cable
constexpr int kReadyAttempts = 2;
constexpr unsigned kTimeoutTenths = 20;
constexpr unsigned kEmulatorTimeoutTenths = 100;

std::string failedMessage(Exchange what) {
    switch (what) {
    case Exchange::List:
        return translate("The list of the calculator's variables could not be read.");
    case Exchange::Receive:
        return translate("The variable could not be received.");
    case Exchange::Screen:
        return translate("The calculator's screen could not be received.");
    case Exchange::Send:
        break;
    }
    return translate("The send failed.");
}

} // namespace

LinkResult linkResultOf(int code, const CableChoice& cable, Exchange what, bool answered) {
    LinkResult r;
    r.code = code;
    const std::string said = libraryText(code);
    const std::string cableText = formatMessage(
        translate("%1 on port %2"), {cableTitle(cable.kind), std::to_string(cable.port)});
    if (code == kLinkAborted) {
        r.status = LinkResult::Status::Cancelled;
        r.message = what == Exchange::Send ? translate("The send was cancelled.")
                                           : translate("Cancelled.");
    } else if (code == kTimeout && answered && what == Exchange::Send) {
        r.status = LinkResult::Status::NoAnswer;
        r.message = translate("The calculator stopped answering during the send: its memory may "
                              "be full. Press ENTER on the calculator to clear its message, free "
                              "some memory there, and send again.");
    } else if (code == kTimeout && answered) {
        r.status = LinkResult::Status::NoAnswer;
        r.message = translate("The calculator stopped answering. If it shows a message, press "
                              "ENTER on it, and try again.");
    } else if (code == kTimeout) {
        r.status = LinkResult::Status::NoAnswer;
        // A calculator spoken to as another model shows a link error of its
        // own ("Link: MID?") until a key is pressed there.
        r.message = translate("The calculator did not answer. Check that it is on and at its "
                              "home screen, that the cable is plugged in at both ends, and that "
                              "the right calculator is chosen; if it shows a link error, press "
                              "ENTER on it.");
    } else if (what == Exchange::Send && (code == kRejectedTi92 || code == kRejectedTi89)) {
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
        r.message = failedMessage(what);
    }
    if (r.status != LinkResult::Status::Cancelled)
        r.details = said;
    return r;
}

LinkSession::LinkSession(const CableChoice& cable, CalcModel model, Exchange what,
                         CalcUpdate* update, const SendProgress* progress)
    : cable_(cable), what_(what) {
    initLinkLibraries();
    if (cable.kind == CableKind::TiEmu && !emulatorListens(cable.port)) {
        opened_.status = LinkResult::Status::NoAnswer;
        opened_.message = formatMessage(
            what == Exchange::Send
                ? translate("No emulator answered on the virtual link to TiEmu (port %1). Start "
                            "TiEmu with its link cable set to TiEmu, then send again.")
                : translate("No emulator answered on the virtual link to TiEmu (port %1). Start "
                            "TiEmu with its link cable set to TiEmu, then try again."),
            {std::to_string(cable.port)});
        return;
    }
    link_.reset(ticables_handle_new(libraryCable(cable.kind), static_cast<CablePort>(cable.port)));
    if (!link_) {
        opened_ = linkResultOf(kLastOpenError, cable, what);
        return;
    }
    ticables_options_set_timeout(link_.get(), kTimeoutTenths);
    calc_.reset(ticalcs_handle_new(libraryModel(model)));
    if (!calc_) {
        opened_ = linkResultOf(kFirstCalcError + 1, cable, what);
        return;
    }
    if (update)
        ticalcs_update_set(calc_.get(), update);
    int code = ticalcs_cable_attach(calc_.get(), link_.get());
    if (code == 0)
        hold_.take(cable);
    // Asked first whether it is ready, as link software does: the first
    // exchange of a session also lets an emulator's end of the cable settle.
    for (int attempt = 0; code == 0 && attempt < kReadyAttempts; ++attempt) {
        code = ticalcs_calc_isready(calc_.get());
        if (code == 0 || (progress && progress->cancel))
            break;
        if (attempt + 1 < kReadyAttempts)
            code = 0;
    }
    if (code != 0) {
        opened_ = linkResultOf(code, cable, what);
        return;
    }
    // TiEmu takes the bytes at the calculator's pace from behind a pipe that
    // holds all of a variable: its answer to a large one comes seconds after
    // the last byte is written.
    if (cable.kind == CableKind::TiEmu)
        ticables_options_set_timeout(link_.get(), kEmulatorTimeoutTenths);
}

bool LinkSession::offers(int feature) const {
    return calc_ && (ticalcs_calc_features(calc_.get()) & feature) != 0;
}

} // namespace drova
