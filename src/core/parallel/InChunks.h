#pragma once

#include <cstddef>
#include <functional>

namespace drova {

// Runs work(begin, end) over [0, count) in contiguous chunks, one for each
// core, the last on the calling thread, and returns when all are done. Fewer
// than `smallest` items in a chunk are not worth a thread: a small count runs
// in one chunk on the calling thread. An exception from any chunk is thrown
// again here, after every chunk has ended.
void inChunks(std::size_t count, std::size_t smallest,
              const std::function<void(std::size_t begin, std::size_t end)>& work);

} // namespace drova
