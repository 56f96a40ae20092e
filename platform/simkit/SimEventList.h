#pragma once
// The events raised while ticks are simulated, in raise order, with their objects pooled per kind.
// A session owns one and hands it to the frames it simulates; a frame has its own by default.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::SimKit {

class SimEventList {
public:
    SimEventList() = default;
    SimEventList(const SimEventList&) = delete;
    SimEventList& operator=(const SimEventList&) = delete;

    // An object of kind T from its pool (fields reset), not yet in the list.
    template <class T>
    [[nodiscard]] std::unique_ptr<T> Take() {
        auto& pool = PoolOf(T::ID);
        if (!pool.empty()) {
            std::unique_ptr<SimEvent> e = std::move(pool.back());
            pool.pop_back();
            e->ResetFields();
            return std::unique_ptr<T>(static_cast<T*>(e.release()));
        }
        return std::make_unique<T>();
    }
    // Appends an event (raised at tick) and returns it.
    SimEvent* Append(std::unique_ptr<SimEvent> event, int32_t tick);

    [[nodiscard]] const std::vector<std::unique_ptr<SimEvent>>& Events() const { return events_; }
    [[nodiscard]] size_t Count() const { return events_.size(); }
    [[nodiscard]] const SimEvent* At(size_t i) const { return events_[i].get(); }
    // Returns every event to its pool.
    void Clear();
    // Moves the raised events out, in raise order (the list is empty afterwards); the session hands
    // them to the client and gives each back with Recycle when the client is done with it.
    [[nodiscard]] std::vector<std::unique_ptr<SimEvent>> TakeAll();
    // Returns one event object to its kind's pool.
    void Recycle(std::unique_ptr<SimEvent> event);

private:
    std::vector<std::unique_ptr<SimEvent>>& PoolOf(int32_t id);

    std::vector<std::unique_ptr<SimEvent>> events_;
    std::vector<std::vector<std::unique_ptr<SimEvent>>> pools_;  // by kind id
};

}  // namespace Halvrek::SimKit
