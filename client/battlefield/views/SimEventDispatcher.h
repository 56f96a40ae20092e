#pragma once
// The subscription point for simulation events on the client. Listeners subscribe per event kind and
// keep the returned subscription: it ends when the listener drops it (its scene object goes). Each
// delivered event goes to the subscribers of its kind, in subscription order.
#include <cstdint>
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
        handlers_[TEvent::ID].push_back(Entry{alive, [h = std::move(handler)](const SimKit::SessionEvent& e) {
                                                  if (const TEvent* typed = e.As<TEvent>()) h(*typed, e);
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
    struct Entry {
        std::shared_ptr<bool> alive;
        std::function<void(const SimKit::SessionEvent&)> call;
    };
    std::map<int32_t, std::vector<Entry>> handlers_;
};

}  // namespace Halvrek::Client::Battle
