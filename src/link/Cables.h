#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drova {

// The cables the link library drives. The two virtual ones carry bytes
// between two programs on this machine (an emulator, the tests' stand-in).
enum class CableKind { GrayLink, BlackLink, SilverLink, DirectUsb, Parallel, VirtualTi, TiEmu };

struct CableChoice {
    CableKind kind = CableKind::SilverLink;
    int port = 1; // 1 to 4
    bool operator==(const CableChoice&) const = default;
};

// The name the settings and the command line use ("silverlink", "tie").
std::string cableName(CableKind kind);
bool cableFromName(const std::string& name, CableKind& kind);
// As people know it: "SilverLink (USB)".
std::string cableTitle(CableKind kind);
const std::vector<CableKind>& allCables();

// What a running send tells, and how it is stopped. Shared with the thread
// that waits for it.
struct SendProgress {
    std::atomic<int> percent{0};
    std::atomic<bool> cancel{false};
};

// A variable the calculator holds, as its directory lists it.
struct CalcVariable {
    std::string folder; // calculator bytes
    std::string name;
    int type = 0; // the calculator's type byte (0x0B a text, 0x10 a picture)
    std::uint32_t size = 0;
};

struct LinkResult {
    enum class Status { Sent, NoCable, NoAnswer, Refused, Cancelled, Failed, WouldReplace };
    Status status = Status::Sent;
    int code = 0;        // the library's
    std::string message; // for the user: what happened and what to do
    std::string details; // the library's own words, where it said any
    // WouldReplace: what the calculator holds already of the names sent;
    // nothing was sent.
    std::vector<CalcVariable> held;
    explicit operator bool() const { return status == Status::Sent; }
    // The message with the library's words after it, as the command line says it.
    std::string fullMessage() const;
};

// How a send meets what the calculator holds.
struct SendChoice {
    // A variable of the same name is replaced. Else the directory is read
    // first and nothing is sent when one would be (WouldReplace).
    bool replace = false;
    // The texts' folder on the calculator; empty keeps main. Pictures stay
    // in main, where the texts' tags name them.
    std::string folder;
};

// A cable as the settings and the command line write it: "silverlink:1".
std::optional<CableChoice> cableFromText(const std::string& text);
std::string cableText(const CableChoice& cable);

} // namespace drova
