// Work shared over the cores: every item done once, and a failure in any
// chunk told after all have ended.
#include "core/parallel/InChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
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
