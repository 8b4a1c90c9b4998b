/*
 * Runs and cancels the subscriptions that handles share.
 */
#include "stage/Handle.h"

#include <utility>

namespace rudi {

void Subscription::fire() {
    if (callback) callback();
    // Emptied before the call, since the woken sequence clears or replaces resume while it runs.
    if (live && resume) std::exchange(resume, nullptr)();
}

void Subscription::finish() {
    finished = true;
    fire();
}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        cancel();
        subscription_ = std::move(other.subscription_);
    }
    return *this;
}

void Handle::cancel() {
    if (subscription_) std::exchange(subscription_, nullptr)->live = false;
}

}  // namespace rudi
