/*
 * Event objects cycle between one raise-ordered list and per-kind pools, so a cleared or recycled
 * event can be handed out again by Take instead of being allocated anew.
 */
#include "platform/simkit/SimEventList.h"

namespace Halvrek::SimKit {

SimEvent* SimEventList::Append(std::unique_ptr<SimEvent> event, int32_t tick) {
    event->Tick = tick;
    events_.push_back(std::move(event));
    return events_.back().get();
}

std::vector<std::unique_ptr<SimEvent>>& SimEventList::PoolOf(int32_t id) {
    const auto i = static_cast<size_t>(id < 0 ? 0 : id);
    // Growing moves the pools, so a reference from an earlier PoolOf call may not be kept across
    // this one.
    if (i >= pools_.size()) pools_.resize(i + 1);
    return pools_[i];
}

void SimEventList::Clear() {
    for (auto& e : events_) PoolOf(e->Id).push_back(std::move(e));
    events_.clear();
}

std::vector<std::unique_ptr<SimEvent>> SimEventList::TakeAll() {
    std::vector<std::unique_ptr<SimEvent>> out;
    out.swap(events_);
    return out;
}

void SimEventList::Recycle(std::unique_ptr<SimEvent> event) {
    if (event) PoolOf(event->Id).push_back(std::move(event));
}

}  // namespace Halvrek::SimKit
