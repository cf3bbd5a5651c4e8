// Work shared over the cores: every item done once, and a failure in any
// chunk told after all have ended.
#include "core/parallel/InChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(InChunks, DoesEveryItemOnceAndTellsAFailure) {
    for (const std::size_t count : {0u, 1u, 7u, 100000u}) {
        std::vector<std::atomic<int>> done(count);
        drova::inChunks(count, 10, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                ++done[i];
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(done[i], 1) << "item " << i << " of " << count;
    }
    std::atomic<std::size_t> finished = 0, failed = 0;
    EXPECT_THROW(drova::inChunks(100000, 10,
                                 [&](std::size_t begin, std::size_t end) {
                                     if (begin == 0) {
                                         failed = end;
                                         throw std::runtime_error("the first chunk failed");
                                     }
                                     finished += end - begin;
                                 }),
                 std::runtime_error);
    // The other chunks ran to their end before the failure came back.
    EXPECT_EQ(failed + finished, 100000u);
}

// The threads that run the chunks are kept between calls, and woken ahead of
// work: work asked for while they are busy, from inside a chunk or from
// another thread, is still all done.
TEST(InChunks, WorkAskedForWhileTheThreadsAreBusyIsDone) {
    const auto sumTo = [](std::size_t count) {
        std::atomic<std::size_t> sum = 0;
        drova::inChunks(count, 10, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                sum += i;
        });
        return sum.load();
    };
    std::mutex lock;
    std::vector<std::size_t> inner;
    drova::inChunks(1000, 10, [&](std::size_t, std::size_t) {
        const std::size_t sum = sumTo(1000);
        const std::lock_guard hold(lock);
        inner.push_back(sum);
    });
    EXPECT_FALSE(inner.empty());
    for (const std::size_t sum : inner)
        EXPECT_EQ(sum, 999u * 1000 / 2);

    std::vector<std::size_t> sums(4);
    {
        std::vector<std::jthread> askers;
        for (std::size_t& sum : sums)
            askers.emplace_back([&] {
                for (int round = 0; round < 50; ++round) {
                    drova::wakeCores();
                    sum += sumTo(100000);
                }
            });
    }
    for (const std::size_t sum : sums)
        EXPECT_EQ(sum, 50 * (99999ull * 100000 / 2));
}
