#pragma once

#include "core/calculator/CalcModel.h"
#include "link/Cables.h"
#include "link/EmulatorPipeHold.h"

#define restrict __restrict
#include <ticables.h>
#include <ticalcs.h>
#include <tifiles.h>
#undef restrict

#include <memory>

namespace drova {

// What an exchange with the calculator is, for the words of its failures.
enum class Exchange { Send, List, Receive, Screen };

// The libraries, set up once for the program.
void initLinkLibraries();
::CalcModel libraryModel(CalcModel model);
CableModel libraryCable(CableKind kind);

// The result for the user of a library's error code. `answered`: the
// calculator had answered that it is ready, so a silence after is its own
// (a full memory shows "Memory" and waits for ENTER).
LinkResult linkResultOf(int code, const CableChoice& cable, Exchange what, bool answered = false);

// The codes this program tells apart (from the libraries' error lists).
inline constexpr int kLinkAborted = 256;     // the user cancelled
inline constexpr int kFirstCalcError = 256;  // the calculator layer's codes start here

// A cable opened to the calculator, which has answered that it is ready;
// closed, and counted out of an emulator's link, when it goes. Blocks: use
// it off the user's thread.
class LinkSession {
public:
    // `update` takes the library's progress; `progress` may cancel the wait.
    LinkSession(const CableChoice& cable, CalcModel model, Exchange what,
                CalcUpdate* update = nullptr, const SendProgress* progress = nullptr);
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    // Sent when the calculator answered; else why not.
    const LinkResult& opened() const { return opened_; }
    CalcHandle* calc() const { return calc_.get(); }
    // Whether the calculator's link answers this operation (OPS_...).
    bool offers(int feature) const;
    // The result of a failed call of the library in this session.
    LinkResult failure(int code) const { return linkResultOf(code, cable_, what_, true); }

private:
    struct CableDeleter {
        void operator()(CableHandle* h) const { ticables_handle_del(h); }
    };
    // Detaching the calculator closes the cable; closing it again would
    // count a virtual cable's users down twice and spoil its next session.
    struct CalcDeleter {
        void operator()(CalcHandle* h) const {
            ticalcs_cable_detach(h);
            ticalcs_handle_del(h);
        }
    };

    CableChoice cable_;
    Exchange what_;
    LinkResult opened_;
    EmulatorPipeHold hold_; // let go last, after the cable is closed
    std::unique_ptr<CableHandle, CableDeleter> link_;
    std::unique_ptr<CalcHandle, CalcDeleter> calc_;
};

} // namespace drova
