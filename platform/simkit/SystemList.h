#pragma once
// The ordered system list of a battle, built once and shared read-only by all its frames.
// Holds the flattened order (a parent before its children), the parent of each system and the
// per-signal receiver tables, which are filled the first time a signal is raised and never change.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/simkit/SimulationSystem.h"

namespace Halvrek::SimKit {

namespace Detail {
int32_t NextTypeSlot(int32_t family);
// A small process-local number per type and family (signals, system types); used only to index
// caches, never written into a frame, a snapshot or a hash.
template <int32_t Family, class T>
struct TypeSlot {
    static inline const int32_t Value = NextTypeSlot(Family);
};
inline constexpr int32_t SignalFamily = 0;
inline constexpr int32_t SystemFamily = 1;
}  // namespace Detail

struct SignalReceiver {
    int32_t RuntimeIndex = 0;
    void* Target = nullptr;  // the system as the signal's interface type
};

class SystemList {
public:
    explicit SystemList(std::vector<std::unique_ptr<SimulationSystem>> systems);
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(flat_.size()); }
    [[nodiscard]] SimulationSystem& At(int32_t runtimeIndex) const { return *flat_[static_cast<size_t>(runtimeIndex)]; }
    // Runtime index of the parent, -1 for a top-level system.
    [[nodiscard]] int32_t ParentOf(int32_t runtimeIndex) const { return parents_[static_cast<size_t>(runtimeIndex)]; }

    // The systems implementing interface I, in list order.
    template <class I>
    [[nodiscard]] const std::vector<SignalReceiver>& ReceiversOf() const {
        return Receivers(Detail::TypeSlot<Detail::SignalFamily, I>::Value,
                         [](SimulationSystem* s) -> void* { return dynamic_cast<I*>(s); });
    }
    // Runtime index of the first system of type T (or derived from it), -1 when there is none.
    template <class T>
    [[nodiscard]] int32_t IndexOf() const {
        return TypeIndex(Detail::TypeSlot<Detail::SystemFamily, T>::Value,
                         [](SimulationSystem* s) { return dynamic_cast<T*>(s) != nullptr; });
    }

private:
    using CastFn = void* (*)(SimulationSystem*);
    using MatchFn = bool (*)(SimulationSystem*);
    const std::vector<SignalReceiver>& Receivers(int32_t slot, CastFn cast) const;
    int32_t TypeIndex(int32_t slot, MatchFn match) const;
    void Flatten(SimulationSystem& system, int32_t parent);

    std::vector<std::unique_ptr<SimulationSystem>> roots_;
    std::vector<SimulationSystem*> flat_;
    std::vector<int32_t> parents_;
    // Built on first use; the inner vectors never move once made.
    mutable std::vector<std::unique_ptr<std::vector<SignalReceiver>>> receivers_;
    mutable std::vector<int32_t> typeIndex_;  // -2: not looked up yet
};

}  // namespace Halvrek::SimKit
