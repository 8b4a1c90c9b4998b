#include "platform/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace rudi {
namespace {

// Rounds follow one another on the same threads: each piece is done once, by no more threads at once than the pool has,
// and a failure reaches the asking thread only after the other pieces are done.
TEST(Workers, EachPieceIsDoneOnceAndAFailureComesBackAfterTheRest) {
    Workers workers(3);
    EXPECT_EQ(workers.threads(), 4U);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::atomic<int>> done(200);
        std::atomic<int> atOnce = 0;
        std::atomic<int> most = 0;
        workers.run(done.size(), [&](std::size_t i) {
            const int now = ++atOnce;
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            ++done[i];
            --atOnce;
        });
        for (const std::atomic<int>& count : done) ASSERT_EQ(count, 1);
        EXPECT_LE(most, static_cast<int>(workers.threads()));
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
