#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rudi {

/// How many cores no other program keeps busy: those that were idle, or ran this program's own threads, over the last
/// quarter of a second or so, as the system counts them. At least one, and all of them where the system cannot say.
std::size_t freeCores();

/// A few threads that share out a frame's pieces of work with the thread that asks, and wait between frames. One thread
/// asks at a time.
///
/// Each round uses no more threads than there are free cores, the asking thread among them: on a machine that other
/// programs keep busy, a piece handed to a thread that waits for a core would hold up the whole round.
class Workers {
public:
    /// How many helpers to keep beside the asking thread on this machine: one fewer than its cores, and at least one.
    static std::size_t helpersHere();

    /// `free` tells how many cores may be used in a round.
    explicit Workers(std::size_t helpers, std::function<std::size_t()> free = freeCores);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Does `work(0)` to `work(count - 1)`, in that order of starting, and returns when all are done. The first
    /// failure is thrown here, after the rest are done.
    void run(std::size_t count, const std::function<void(std::size_t)>& work);
    /// The helpers and the asking thread: the most that a round may use.
    std::size_t threads() const { return helpers_.size() + 1; }

private:
    void serve();
    void share();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t busy_ = 0;     ///< pieces being done now
    std::size_t allowed_ = 0;  ///< helpers that may join this round
    std::size_t joined_ = 0;
    std::function<std::size_t()> free_;
    std::vector<std::exception_ptr> errors_;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;  ///< last, so that the rest is there while they start and stop
};

}  // namespace rudi
