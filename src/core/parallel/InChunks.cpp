#include "core/parallel/InChunks.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace drova {

void inChunks(std::size_t count, std::size_t smallest,
              const std::function<void(std::size_t begin, std::size_t end)>& work) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t chunks = std::clamp<std::size_t>(count / std::max<std::size_t>(smallest, 1),
                                                       1, std::min<std::size_t>(cores, 8));
    if (chunks == 1) {
        work(0, count);
        return;
    }
    std::vector<std::exception_ptr> failed(chunks);
    const auto run = [&](std::size_t chunk) {
        try {
            work(count * chunk / chunks, count * (chunk + 1) / chunks);
        } catch (...) {
            failed[chunk] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> others;
        for (std::size_t chunk = 0; chunk + 1 < chunks; ++chunk)
            others.emplace_back(run, chunk);
        run(chunks - 1);
    } // every thread joined
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
}

} // namespace drova
