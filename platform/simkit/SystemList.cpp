/*
 * Flattens the trees of systems depth first into one list and answers type questions about it from
 * caches. The constructor fills flat_ and parents_ through Flatten; their order must then stay
 * fixed, because the cached tables hold positions in flat_. Receivers and TypeIndex fill a slot on
 * its first request by running the caller's cast or match over the list.
 */
#include "platform/simkit/SystemList.h"

namespace Halvrek::SimKit {

namespace Detail {
int32_t NextTypeSlot(int32_t family) {
    static std::atomic<int32_t> next[2]{0, 0};
    return next[family].fetch_add(1);
}
}  // namespace Detail

SystemList::SystemList(std::vector<std::unique_ptr<SimulationSystem>> systems) : roots_(std::move(systems)) {
    for (auto& s : roots_) {
        if (s) Flatten(*s, -1);
    }
}

// A root A with children B and C, followed by a root D, gives indices 0 to 3 and parents -1, 0, 0,
// -1. Null entries take no index.
void SystemList::Flatten(SimulationSystem& system, int32_t parent) {
    const auto index = static_cast<int32_t>(flat_.size());
    system.runtimeIndex_ = index;
    flat_.push_back(&system);
    parents_.push_back(parent);
    for (const auto& child : system.ChildSystems()) {
        if (child) Flatten(*child, index);
    }
}

const std::vector<SignalReceiver>& SystemList::Receivers(int32_t slot, CastFn cast) const {
    const auto i = static_cast<size_t>(slot);
    if (i >= receivers_.size()) receivers_.resize(i + 1);
    if (!receivers_[i]) {
        auto table = std::make_unique<std::vector<SignalReceiver>>();
        for (size_t k = 0; k < flat_.size(); ++k) {
            if (void* target = cast(flat_[k])) table->push_back(SignalReceiver{static_cast<int32_t>(k), target});
        }
        receivers_[i] = std::move(table);
    }
    return *receivers_[i];
}

int32_t SystemList::TypeIndex(int32_t slot, MatchFn match) const {
    const auto i = static_cast<size_t>(slot);
    if (i >= typeIndex_.size()) typeIndex_.resize(i + 1, -2);
    if (typeIndex_[i] == -2) {
        // Stored before the search so that a miss is cached too and the list is not scanned again.
        typeIndex_[i] = -1;
        for (size_t k = 0; k < flat_.size(); ++k) {
            if (match(flat_[k])) {
                typeIndex_[i] = static_cast<int32_t>(k);
                break;
            }
        }
    }
    return typeIndex_[i];
}

}  // namespace Halvrek::SimKit
