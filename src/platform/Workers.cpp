#include "platform/Workers.h"

#include <algorithm>

namespace rudi {

std::size_t Workers::helpersHere() {
    constexpr std::size_t kMostHelpers = 7;  // more rarely pays for itself on a frame's few dozen pieces
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, kMostHelpers + 1) - 1;
}

Workers::Workers(std::size_t helpers) {
    for (std::size_t i = 0; i < helpers; ++i) helpers_.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void Workers::run(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        errors_.assign(count, nullptr);
    }
    if (count > 1) wake_.notify_all();
    share();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return next_ == count_ && busy_ == 0; });
    work_ = nullptr;
    const std::vector<std::exception_ptr> errors = std::move(errors_);
    lock.unlock();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

/// Takes pieces of the work in hand until none is left.
void Workers::share() {
    std::unique_lock lock(mutex_);
    while (work_ != nullptr && next_ < count_) {
        const std::size_t piece = next_++;
        ++busy_;
        const auto& work = *work_;
        lock.unlock();
        std::exception_ptr error;
        try {
            work(piece);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        errors_[piece] = error;
        if (--busy_ == 0 && next_ == count_) done_.notify_all();
    }
}

void Workers::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (work_ != nullptr && next_ < count_); });
        if (stopping_) return;
        lock.unlock();
        share();
        lock.lock();
    }
}

}  // namespace rudi
