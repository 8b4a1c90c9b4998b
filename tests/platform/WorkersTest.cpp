#include "platform/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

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

// On a busy machine a round takes no more threads than there are free cores, the asking one among them, however many
// the pool has; the pieces are still all done.
TEST(Workers, ARoundUsesNoMoreThreadsThanTheCoresThatAreFree) {
    std::size_t free = 0;
    Workers workers(7, [&free] { return free; });
    for (const std::size_t cores : {3, 1, 0, 5, 20}) {
        free = cores;
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::atomic<int> done = 0;
        workers.run(40, [&](std::size_t) {
            {
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            // Long enough that idle helpers would take pieces, were they let.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++done;
        });
        EXPECT_EQ(done, 40);
        EXPECT_LE(threads.size(), std::clamp<std::size_t>(cores, 1, workers.threads())) << cores << " free";
        EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
    }
    EXPECT_GE(freeCores(), 1U);
    EXPECT_LE(freeCores(), std::max(std::thread::hardware_concurrency(), 1U));
}

}  // namespace
}  // namespace rudi
