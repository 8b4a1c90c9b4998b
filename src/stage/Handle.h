#pragma once

#include <functional>
#include <memory>

namespace rudi {

using Callback = std::function<void()>;

/// What a listener, watcher, tween or timer shares with its handle.
struct Subscription {
    Callback callback;
    Callback resume;  ///< set while a sequence awaits the handle
    bool live = true;
    bool finished = false;

    /// Calls back, then wakes a waiting sequence unless the callback cancelled the handle.
    void fire();
    /// Fires for the last time.
    void finish();
};

/// Owns a listener, watcher, tween or timer, and cancels it on going. Cancelling from inside the callback is safe.
/// A sequence can `co_await` a handle to go on when it next fires.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Subscription> subscription) : subscription_(std::move(subscription)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() { cancel(); }

    void cancel();
    /// Neither cancelled nor finished.
    bool active() const { return subscription_ && subscription_->live && !subscription_->finished; }

private:
    friend class HandleAwaiter;
    std::shared_ptr<Subscription> subscription_;
};

}  // namespace rudi
