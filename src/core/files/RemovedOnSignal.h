#pragma once

#include <filesystem>
#include <memory>

namespace drova {

// A file or folder of our own that a terminating signal (INT, TERM, HUP)
// removes before the program ends: the temporary file of a write under way,
// the folder a send stages its file in. Registered while the object lives.
// Only in programs that called removeOnTerminatingSignals().
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::filesystem::path& path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    void* slot_ = nullptr;
};

// Installs the handlers for INT, TERM and HUP that remove what is registered
// and then end the program as the signal would have. For drova-export; the
// editor hands its signals to its own loop instead.
void removeOnTerminatingSignals();

// While alive, INT, TERM and HUP wait in this thread: the renames that put a
// set of files in place all happen, and then the signal is taken.
class SignalsDeferred {
public:
    SignalsDeferred();
    ~SignalsDeferred();
    SignalsDeferred(const SignalsDeferred&) = delete;
    SignalsDeferred& operator=(const SignalsDeferred&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

} // namespace drova
