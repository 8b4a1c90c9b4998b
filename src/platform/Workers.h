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

/// A few threads that share out a frame's pieces of work with the thread that asks, and wait between frames. One thread
/// asks at a time.
class Workers {
public:
    /// How many helpers to keep beside the asking thread on this machine: one fewer than its cores, and at least one.
    static std::size_t helpersHere();

    explicit Workers(std::size_t helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Does `work(0)` to `work(count - 1)`, in that order of starting, and returns when all are done. The first
    /// failure is thrown here, after the rest are done.
    void run(std::size_t count, const std::function<void(std::size_t)>& work);
    /// The helpers and the asking thread.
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
    std::size_t busy_ = 0;  ///< pieces being done now
    std::vector<std::exception_ptr> errors_;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;  ///< last, so that the rest is there while they start and stop
};

}  // namespace rudi
