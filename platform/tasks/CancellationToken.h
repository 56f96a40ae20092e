#pragma once
// Cooperative cancellation: a source hands out tokens; cancelling the source runs every callback
// registered on its tokens, once, in registration order, on the thread that cancels (the main thread).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tasks/IntrusiveList.h"

namespace Halvrek::Tasks {

// The failure kind of cancelled work, distinct from every other failure.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& what) : std::runtime_error(what) {}
};

// Raised by a wait (delay, frame wait, polling wait) that ended because its token was cancelled.
class TaskCanceledException : public OperationCanceledException {
public:
    TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
};

namespace Detail {
struct CancellationState;
struct CallbackNode : ListNode {
    std::function<void()> callback;
};
} // namespace Detail

// Unregisters its callback when destroyed or reset; after a cancellation has run it, does nothing.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&&) noexcept;
    ~CancellationRegistration() { Reset(); }
    void Reset();

private:
    friend class CancellationToken;
    std::shared_ptr<Detail::CancellationState> state_;
    std::unique_ptr<Detail::CallbackNode> node_;
};

class CancellationToken {
public:
    // The token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    [[nodiscard]] bool CanBeCanceled() const { return state_ != nullptr; }
    [[nodiscard]] bool IsCancellationRequested() const;
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;
    // Runs callback at cancellation; at once (and no registration kept) when already cancelled.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(state_); }
    [[nodiscard]] bool IsCancellationRequested() const;
    // The first call runs the callbacks; later calls do nothing.
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Halvrek::Tasks
