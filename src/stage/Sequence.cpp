#include "stage/Sequence.h"

#include <exception>
#include <utility>

namespace rudi {
namespace {

/// Notes that a sequence has come to a wait. One that was dropped meanwhile ends here, and the answer is false.
bool settle(Sequence::Frame frame) {
    frame.promise().running = false;
    if (!frame.promise().dropped) return true;
    frame.destroy();
    return false;
}

Sequence::Frame woken(Sequence::Frame frame) {
    frame.promise().running = true;
    return frame;
}

}  // namespace

std::coroutine_handle<> Sequence::Ending::await_suspend(Frame frame) const noexcept {
    const Frame waiter = frame.promise().waiter;
    if (settle(frame) && waiter) return woken(waiter);
    return std::noop_coroutine();
}

// Only a broken installation throws, and no step can mend that. The program's terminate handler tells the player.
void Sequence::promise_type::unhandled_exception() const {
    std::terminate();
}

Sequence::Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        cancel();
        frame_ = std::exchange(other.frame_, nullptr);
    }
    return *this;
}

void Sequence::cancel() {
    const Frame frame = std::exchange(frame_, nullptr);
    if (!frame) return;
    if (frame.promise().running) {
        frame.promise().dropped = true;
    } else {
        frame.destroy();
    }
}

void Sequence::await_suspend(Frame waiter) const {
    if (settle(waiter)) frame_.promise().waiter = waiter;
}

HandleAwaiter::~HandleAwaiter() {
    if (subscription_) subscription_->resume = nullptr;
}

void HandleAwaiter::await_suspend(Sequence::Frame waiter) const {
    if (settle(waiter) && subscription_) subscription_->resume = [waiter] { woken(waiter).resume(); };
}

void Scope::add(Handle handle) {
    std::erase_if(handles_, [](const Handle& kept) { return !kept.active(); });
    handles_.push_back(std::move(handle));
}

void Scope::add(Sequence sequence) {
    std::erase_if(sequences_, [](const Sequence& kept) { return !kept.active(); });
    sequences_.push_back(std::move(sequence));
}

void Scope::clear() {
    // Moved out first, since what a sequence holds may reach this scope as it goes.
    const auto handles = std::exchange(handles_, {});
    const auto sequences = std::exchange(sequences_, {});
}

}  // namespace rudi
