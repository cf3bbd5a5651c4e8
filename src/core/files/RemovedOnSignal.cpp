#include "core/files/RemovedOnSignal.h"

#ifndef _WIN32

#include <atomic>
#include <csignal>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace drova {

namespace {

// The registered paths, in blocks that are only ever added to, so that a
// signal handler can walk them at any moment without taking a lock.
struct Block {
    static constexpr std::size_t kSlots = 256;
    std::atomic<char*> paths[kSlots] = {};
    std::atomic<Block*> next{nullptr};
};

Block& firstBlock() {
    static Block block;
    return block;
}

std::atomic<char*>* freeSlot() {
    for (Block* b = &firstBlock();;) {
        for (auto& slot : b->paths)
            if (!slot.load())
                return &slot;
        Block* next = b->next.load();
        if (!next) {
            auto* fresh = new Block; // kept for the program's life
            Block* expected = nullptr;
            if (!b->next.compare_exchange_strong(expected, fresh))
                delete fresh;
            next = b->next.load();
        }
        b = next;
    }
}

// Files first, then the folders they were in.
extern "C" void removeRegistered(int signal) {
    for (const bool folders : {false, true})
        for (Block* b = &firstBlock(); b; b = b->next.load())
            for (auto& slot : b->paths)
                if (const char* path = slot.load())
                    folders ? (void)::rmdir(path) : (void)::unlink(path);
    // SA_RESETHAND put the default action back: it ends the program once
    // this handler returns.
    ::raise(signal);
}

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t terminatingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kSignals)
        sigaddset(&set, s);
    return set;
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::filesystem::path& path) {
    const std::string& text = path.native();
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    for (;;) {
        std::atomic<char*>* slot = freeSlot();
        char* expected = nullptr;
        if (slot->compare_exchange_strong(expected, copy)) {
            slot_ = slot;
            return;
        }
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    // Out of the list before it is freed: a handler never sees it freed.
    delete[] static_cast<std::atomic<char*>*>(slot_)->exchange(nullptr);
}

void removeOnTerminatingSignals() {
    struct sigaction action {};
    action.sa_handler = removeRegistered;
    action.sa_flags = SA_RESETHAND;
    action.sa_mask = terminatingSignals();
    for (const int s : kSignals) {
        struct sigaction old {};
        // A signal ignored by whoever started us stays ignored (nohup).
        if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        ::sigaction(s, &action, nullptr);
    }
}

struct SignalsDeferred::Saved {
    sigset_t old;
};

SignalsDeferred::SignalsDeferred() : saved_(std::make_unique<Saved>()) {
    const sigset_t set = terminatingSignals();
    pthread_sigmask(SIG_BLOCK, &set, &saved_->old);
}

SignalsDeferred::~SignalsDeferred() {
    pthread_sigmask(SIG_SETMASK, &saved_->old, nullptr);
}

} // namespace drova

#else

namespace drova {

RemovedOnSignal::RemovedOnSignal(const std::filesystem::path&) {}
RemovedOnSignal::~RemovedOnSignal() = default;
void removeOnTerminatingSignals() {}
struct SignalsDeferred::Saved {};
SignalsDeferred::SignalsDeferred() = default;
SignalsDeferred::~SignalsDeferred() = default;

} // namespace drova

#endif
