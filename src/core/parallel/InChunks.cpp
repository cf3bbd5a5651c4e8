#include "core/parallel/InChunks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <pthread.h>
#endif

namespace drova {

namespace {

// INT, TERM and HUP go to the program's own threads, not to these: a
// handler that removes what is being written runs where the writing does.
void takeNoTerminatingSignals() {
#ifndef _WIN32
    sigset_t set;
    sigemptyset(&set);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
#endif
}

// A core that has been idle can take most of a millisecond to start a woken
// thread: a worker waits a while before it sleeps, so that the next work of
// the same command finds it awake.
constexpr auto kStayAwake = std::chrono::milliseconds(2);
// Most blocks a piece of work is cut into, for the cores to share.
constexpr std::size_t kMostBlocks = 64;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Threads kept for the blocks: starting a thread costs far more than waking
// one. Each takes blocks of the work in hand as it comes free, so a late one
// takes fewer.
class Workers {
public:
    explicit Workers(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            threads_.emplace_back([this] {
                takeNoTerminatingSignals();
                serve();
            });
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    } // the threads end and are joined

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Runs block(b) for every b in [0, blocks), here and on the workers;
    // `block` must not throw. Returns when every block has ended.
    void run(std::size_t blocks, const std::function<void(std::size_t)>& block) {
        task_ = &block;
        blocks_ = blocks;
        next_ = 0;
        closed_ = false;
        {
            const std::lock_guard lock(mutex_);
            ++generation_;
        }
        wake_.notify_all();
        take();
        // No worker joins now; wait for those that did.
        closed_ = true;
        std::unique_lock lock(mutex_);
        left_.wait(lock, [&] { return inside_ == 0; });
    }

    // Wakes the workers with nothing to do: they stay awake a while.
    void rouse() {
        {
            const std::lock_guard lock(mutex_);
            ++generation_;
        }
        wake_.notify_all();
    }

private:
    void take() {
        for (std::size_t b = next_++; b < blocks_; b = next_++)
            (*task_)(b);
    }

    void serve() {
        std::uint64_t seen = 0;
        for (;;) {
            if (!awaitWork(seen))
                return;
            seen = generation_;
            ++inside_;
            if (!closed_)
                take();
            if (--inside_ == 0) {
                const std::lock_guard lock(mutex_);
                left_.notify_all();
            }
        }
    }

    // False when the workers stop.
    bool awaitWork(std::uint64_t seen) {
        const auto until = std::chrono::steady_clock::now() + kStayAwake;
        // Yielding between spins, as a core shared with the thread that hands
        // the work out must not be kept from it.
        while (generation_ == seen && std::chrono::steady_clock::now() < until) {
            for (int i = 0; i < 64 && generation_ == seen; ++i)
                relax();
            std::this_thread::yield();
        }
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        return !stopping_;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    // The last worker at the work left it. Not atomic waits: the MinGW library
    // we build with for Windows can hang in them.
    std::condition_variable left_;
    bool stopping_ = false;
    std::atomic<std::uint64_t> generation_ = 0; // one more for each work handed out
    // The work in hand.
    std::atomic<const std::function<void(std::size_t)>*> task_ = nullptr;
    std::atomic<std::size_t> blocks_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<bool> closed_ = true;
    std::atomic<std::size_t> inside_ = 0; // workers at it
    std::vector<std::jthread> threads_;   // last: they go first, while the rest stands
};

std::size_t coresToUse() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

Workers& workers() {
    static Workers once(coresToUse() - 1);
    return once;
}

// Set while the workers are at someone's work: work asked for meanwhile (from
// a block, or from another thread) runs on the thread that asks.
std::atomic<bool> workersBusy{false};

// The workers for the caller while it lives, if no one else has them.
class WorkersClaim {
public:
    WorkersClaim() : held_(!workersBusy.exchange(true)) {}
    ~WorkersClaim() {
        if (held_)
            workersBusy = false;
    }
    WorkersClaim(const WorkersClaim&) = delete;
    WorkersClaim& operator=(const WorkersClaim&) = delete;
    bool held() const { return held_; }

private:
    const bool held_;
};

} // namespace

void wakeCores() {
    if (coresToUse() == 1)
        return;
    if (const WorkersClaim claim; claim.held())
        workers().rouse();
}

void inChunks(std::size_t count, std::size_t smallest,
              const std::function<void(std::size_t begin, std::size_t end)>& work) {
    const std::size_t blocks =
        std::clamp<std::size_t>(count / std::max<std::size_t>(smallest, 1), 1, kMostBlocks);
    if (blocks == 1 || coresToUse() == 1) {
        work(0, count);
        return;
    }
    std::vector<std::exception_ptr> failed(blocks);
    const std::function<void(std::size_t)> run = [&](std::size_t block) {
        try {
            work(count * block / blocks, count * (block + 1) / blocks);
        } catch (...) {
            failed[block] = std::current_exception();
        }
    };
    if (const WorkersClaim claim; claim.held()) {
        workers().run(blocks, run);
    } else {
        for (std::size_t block = 0; block < blocks; ++block)
            run(block);
    }
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
}

} // namespace drova
