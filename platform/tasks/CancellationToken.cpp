/*
 * Ties a source, its tokens and their registrations together through one shared state: a flag and
 * a list of callbacks. Register links a node into that list, and Cancel sets the flag, then drains
 * the list. Nothing here locks.
 */
#include "platform/tasks/CancellationToken.h"

namespace Halvrek::Tasks {

namespace Detail {
struct CancellationState {
    bool cancelled = false;
    // Links only; each node is owned by its registration.
    NodeList callbacks;
};
} // namespace Detail

// Moving the pointer leaves the node at its address, so its place in the list stays valid.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), node_(std::move(other.node_)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        state_ = std::move(other.state_);
        node_ = std::move(other.node_);
    }
    return *this;
}

void CancellationRegistration::Reset() {
    // Unlinks while the state, which holds the list, is still alive.
    if (node_) node_->Unlink();
    node_.reset();
    state_.reset();
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (!state_) return registration;
    if (state_->cancelled) {
        callback();
        return registration;
    }
    registration.state_ = state_;
    registration.node_ = std::make_unique<Detail::CallbackNode>();
    registration.node_->callback = std::move(callback);
    state_->callbacks.PushBack(registration.node_.get());
    return registration;
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationTokenSource::Cancel() {
    if (state_->cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a nested Register calls
    // its callback directly.
    state_->cancelled = true;
    // Keeps the state alive even if a callback destroys this source.
    auto state = state_;
    // One node at a time: a callback may unregister (or destroy) the nodes after it.
    while (auto* node = static_cast<Detail::CallbackNode*>(state->callbacks.PopFront())) {
        // Moved out first, since the callback may reset its own registration and free the node.
        auto callback = std::move(node->callback);
        if (callback) callback();
    }
}

} // namespace Halvrek::Tasks
