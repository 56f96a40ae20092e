#pragma once
// The awaitable result of an asynchronous operation, completed and observed on the main thread
// (a transport completes it from work it posted to the main-thread dispatcher). `Promise` completes
// it once; `Pending` reads it, runs continuations when it completes, and can be `co_await`ed by any
// coroutine (the coroutine resumes on the main thread, inside the completion).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Halvrek::Rpc {

// The value of an operation that completes without one.
struct Nil {
    friend bool operator==(Nil, Nil) { return true; }
};

template <class T>
class Pending;

namespace Detail {
template <class T>
struct PendingState {
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
    [[nodiscard]] bool Done() const { return value.has_value() || error != nullptr; }
    void Finish() {
        auto run = std::move(continuations);
        continuations.clear();
        for (auto& c : run) c();
    }
};
}  // namespace Detail

template <class T>
class Promise {
public:
    Promise() : state_(std::make_shared<Detail::PendingState<T>>()) {}

    // Later completions of a completed promise are ignored.
    void SetValue(T value) {
        if (state_->Done()) return;
        state_->value.emplace(std::move(value));
        state_->Finish();
    }
    void SetError(std::exception_ptr error) {
        if (state_->Done() || !error) return;
        state_->error = std::move(error);
        state_->Finish();
    }
    template <class E>
    void Fail(E error) {
        SetError(std::make_exception_ptr(std::move(error)));
    }
    [[nodiscard]] bool IsDone() const { return state_->Done(); }
    [[nodiscard]] Pending<T> GetPending() const { return Pending<T>(state_); }

private:
    std::shared_ptr<Detail::PendingState<T>> state_;
};

template <class T>
class Pending {
public:
    Pending() = default;

    [[nodiscard]] static Pending FromValue(T value) {
        Promise<T> p;
        p.SetValue(std::move(value));
        return p.GetPending();
    }
    template <class E>
    [[nodiscard]] static Pending FromError(E error) {
        Promise<T> p;
        p.Fail(std::move(error));
        return p.GetPending();
    }

    [[nodiscard]] bool Valid() const { return state_ != nullptr; }
    [[nodiscard]] bool IsDone() const { return state_ && state_->Done(); }
    [[nodiscard]] bool HasError() const { return state_ && state_->error != nullptr; }
    [[nodiscard]] std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
    // The value; rethrows the failure; std::logic_error before completion.
    [[nodiscard]] const T& Get() const {
        if (!IsDone()) throw std::logic_error("the operation has not completed");
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }
    // Runs `then` once, at completion (at once when already complete).
    void Then(std::function<void(const Pending&)> then) const {
        if (!state_) throw std::logic_error("no operation");
        if (state_->Done()) {
            then(*this);
            return;
        }
        // The state must not hold itself: a promise dropped without completing frees everything.
        std::weak_ptr<Detail::PendingState<T>> weak = state_;
        state_->continuations.push_back([weak, then = std::move(then)] {
            if (auto s = weak.lock()) then(Pending(s));
        });
    }

    [[nodiscard]] bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> h) const {
        state_->continuations.push_back([h] { h.resume(); });
    }
    T await_resume() const { return Get(); }

private:
    template <class>
    friend class Promise;
    explicit Pending(std::shared_ptr<Detail::PendingState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<Detail::PendingState<T>> state_;
};

}  // namespace Halvrek::Rpc
