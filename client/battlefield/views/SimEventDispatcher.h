#pragma once
// The subscription point for simulation events on the client. Listeners subscribe per event kind and
// keep the returned subscription: it ends when the listener drops it (its scene object goes). Each
// delivered event goes to the subscribers of its kind, in subscription order.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/simkit/SessionEvent.h"

namespace Halvrek::Client::Battle {

class SimEventSubscription {
public:
    SimEventSubscription() = default;
    explicit SimEventSubscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    SimEventSubscription(SimEventSubscription&&) noexcept = default;
    SimEventSubscription& operator=(SimEventSubscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            alive_ = std::move(other.alive_);
        }
        return *this;
    }
    ~SimEventSubscription() { Dispose(); }
    void Dispose() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }

private:
    std::shared_ptr<bool> alive_;
};

class SimEventDispatcher {
public:
    // The handler gets the event as its kind and the session event (for its raised frame).
    template <class TEvent>
    [[nodiscard]] SimEventSubscription Subscribe(std::function<void(const TEvent&, const SimKit::SessionEvent&)> handler) {
        auto alive = std::make_shared<bool>(true);
        handlers_[TEvent::ID].push_back(Entry{alive, &Cast<TEvent>, [h = std::move(handler)](const void* typed, const SimKit::SessionEvent& e) {
                                                  h(*static_cast<const TEvent*>(typed), e);
                                              }});
        return SimEventSubscription(std::move(alive));
    }
    void Dispatch(const SimKit::SessionEvent& event);
    void Dispatch(const std::vector<SimKit::SessionEventPtr>& events) {
        for (const auto& e : events) Dispatch(*e);
    }
    // Live subscriptions (tests and diagnostics).
    [[nodiscard]] size_t SubscriptionCount() const;

private:
    template <class TEvent>
    static const void* Cast(const SimKit::SessionEvent& e) {
        return e.As<TEvent>();
    }
    struct Entry {
        std::shared_ptr<bool> alive;
        const void* (*cast)(const SimKit::SessionEvent&);  // the event as the handler's kind, or nullptr
        std::function<void(const void* typed, const SimKit::SessionEvent&)> call;
    };
    // A deque: a handler that subscribes while it is called leaves the running handler where it is.
    std::map<int32_t, std::deque<Entry>> handlers_;
    int32_t delivering_ = 0;  // dispatches under way (a handler may raise another)
};

}  // namespace Halvrek::Client::Battle
