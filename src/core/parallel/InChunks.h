#pragma once

#include <cstddef>
#include <functional>

namespace drova {

// Runs work(begin, end) over [0, count) in contiguous chunks of at least
// `smallest` items, which the calling thread and the other cores take as they
// come free, and returns when all are done: a small count runs in one chunk on
// the calling thread. An exception from any chunk is thrown again here, after
// every chunk has ended.
void inChunks(std::size_t count, std::size_t smallest,
              const std::function<void(std::size_t begin, std::size_t end)>& work);

// Tells the threads of the other cores that work is coming: a core that has
// been idle can take a while to start one.
void wakeCores();

} // namespace drova
