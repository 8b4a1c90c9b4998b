#include "platform/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace rudi {
namespace {

// Rounds follow one another on the same threads: each piece is done once, no more threads than allowed are at it,
// and a failure reaches the asking thread only after the other pieces are done.
TEST(Workers, EachPieceIsDoneOnceWithinTheLimitAndAFailureComesBackAfterTheRest) {
    Workers workers(3);
    EXPECT_EQ(workers.threads(), 4U);
    for (const std::size_t limit : {SIZE_MAX, std::size_t{2}, std::size_t{1}}) {
        std::vector<std::atomic<int>> done(200);
        std::atomic<int> atOnce = 0;
        std::atomic<int> most = 0;
        workers.run(
            done.size(),
            [&](std::size_t i) {
                const int now = ++atOnce;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                ++done[i];
                --atOnce;
            },
            limit);
        for (const std::atomic<int>& count : done) ASSERT_EQ(count, 1);
        EXPECT_LE(most, static_cast<int>(std::min<std::size_t>(limit, workers.threads())));
    }

    std::atomic<int> finished = 0;
    EXPECT_THROW(workers.run(50,
                             [&](std::size_t i) {
                                 if (i == 7) throw std::runtime_error("broken");
                                 ++finished;
                             }),
                 std::runtime_error);
    EXPECT_EQ(finished, 49);
    workers.run(0, [](std::size_t) { FAIL(); });
}

}  // namespace
}  // namespace rudi
