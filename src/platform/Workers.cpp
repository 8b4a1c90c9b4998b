#include "platform/Workers.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

namespace rudi {
namespace {

/// The processor time that the system and this program have counted, in the system's ticks.
struct CoreTimes {
    double total = 0;
    double idle = 0;
    double own = 0;
};

std::optional<CoreTimes> coreTimesNow() {
    std::ifstream stat("/proc/stat");
    std::string name;
    stat >> name;
    if (name != "cpu") return std::nullopt;
    // user, nice, system, idle, iowait, irq, softirq, steal; the guests' time is in user's already.
    CoreTimes times;
    for (int field = 0; field < 8; ++field) {
        double ticks = 0;
        if (!(stat >> ticks)) return std::nullopt;
        times.total += ticks;
        if (field == 3 || field == 4) times.idle += ticks;
    }
    timespec own{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    times.own = (static_cast<double>(own.tv_sec) + static_cast<double>(own.tv_nsec) / 1e9) *
                static_cast<double>(sysconf(_SC_CLK_TCK));
    return times;
}

}  // namespace

std::size_t freeCores() {
    constexpr auto kWindow = std::chrono::milliseconds(250);
    const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    static std::mutex mutex;
    static std::optional<CoreTimes> last;
    static std::chrono::steady_clock::time_point lastTime;
    static std::size_t free = cores;
    const std::lock_guard lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (last && now - lastTime < kWindow) return free;
    const std::optional<CoreTimes> times = coreTimesNow();
    if (!times) return free;
    // The first look sees the shares since the system started, in which this program has had no part to speak of.
    const CoreTimes since =
        last ? CoreTimes{times->total - last->total, times->idle - last->idle, times->own - last->own}
             : CoreTimes{times->total, times->idle, 0};
    last = times;
    lastTime = now;
    if (since.total > 0) {
        const double share = std::clamp((since.idle + since.own) / since.total, 0.0, 1.0);
        free = std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(share * static_cast<double>(cores))), 1,
                                       cores);
    }
    return free;
}

std::size_t Workers::helpersHere() {
    constexpr std::size_t kMostHelpers = 7;  // more rarely pays for itself on a frame's few dozen pieces
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, kMostHelpers + 1) - 1;
}

Workers::Workers(std::size_t helpers, std::function<std::size_t()> free) : free_(std::move(free)) {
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
    const std::size_t free = free_();
    std::size_t wanted = 0;  // helpers that have a piece to take, as this thread takes one too
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        errors_.assign(count, nullptr);
        allowed_ = std::min(helpers_.size(), std::max<std::size_t>(free, 1) - 1);
        joined_ = 0;
        wanted = std::min(allowed_, count - 1);
    }
    // Only as many as can help are woken: a frame runs a few rounds of a few pieces, and each helper woken for nothing
    // costs the processor as much as a small piece.
    for (std::size_t i = 0; i < wanted; ++i) wake_.notify_one();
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
        wake_.wait(lock, [this] { return stopping_ || (work_ != nullptr && next_ < count_ && joined_ < allowed_); });
        if (stopping_) return;
        ++joined_;
        lock.unlock();
        share();
        lock.lock();
    }
}

}  // namespace rudi
