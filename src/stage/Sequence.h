#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "stage/Handle.h"

namespace rudi {

/// Steps that wait for one another, written from top to bottom as a coroutine.
///
/// A sequence starts at once and runs to its first `co_await`. It can await a `Handle` or another sequence, and goes
/// on at the point of the tick where the callback would have run. Dropping it cancels it and all that it holds; one
/// that is dropped while it runs carries on to its next wait and ends there.
///
/// GCC 12 destroys some temporaries of a `co_await` expression twice. Give braced aggregates that own memory, and
/// lambdas that capture such things by value, a name on the line before.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Ending {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Frame waiter;
        bool running = true;
        bool dropped = false;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        Ending final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence() { cancel(); }

    void cancel();
    /// Started and not yet at its end.
    bool active() const { return frame_ && !frame_.done(); }

    bool await_ready() const { return !active(); }
    void await_suspend(Frame waiter) const;
    void await_resume() const {}

private:
    explicit Sequence(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class HandleAwaiter {
public:
    explicit HandleAwaiter(const Handle& handle) : subscription_(handle.subscription_) {}
    HandleAwaiter(const HandleAwaiter&) = delete;
    ~HandleAwaiter();

    bool await_ready() const { return subscription_ && subscription_->finished; }
    void await_suspend(Sequence::Frame waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<Subscription> subscription_;
};

inline HandleAwaiter operator co_await(const Handle& handle) {
    return HandleAwaiter(handle);
}

/// Keeps handles and sequences that nobody waits for, until they end or their owner clears it.
class Scope {
public:
    void add(Handle handle);
    void add(Sequence sequence);
    void clear();

private:
    std::vector<Handle> handles_;
    std::vector<Sequence> sequences_;
};

}  // namespace rudi
