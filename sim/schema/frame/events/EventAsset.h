#pragma once
// A read-only asset carried by an event (the card of a spell). Held through the kit's asset base so
// that the schema need not see the asset class, which the rules declare; Get() gives the asset as
// its class wherever that class is known.
#include <cstddef>
#include <cstdint>

#include "platform/simkit/SimAsset.h"
#include "platform/simkit/SimHash.h"

namespace Halvrek::Systems {

template <class T>
class EventAsset {
public:
    EventAsset() = default;
    EventAsset(std::nullptr_t) {}  // NOLINT: implicit, as for a pointer
    template <class A>
    EventAsset(const A* asset) : asset_(asset) {}  // NOLINT

    [[nodiscard]] const T* Get() const { return static_cast<const T*>(asset_); }
    [[nodiscard]] const T* operator->() const { return Get(); }
    [[nodiscard]] explicit operator bool() const { return asset_ != nullptr; }
    // The asset's id; 0 for none.
    [[nodiscard]] int32_t GetHash() const {
        return asset_ == nullptr ? 0 : SimKit::SimHash::Of(static_cast<int64_t>(asset_->Id.Value));
    }
    bool operator==(const EventAsset&) const = default;

private:
    const SimKit::SimAsset* asset_ = nullptr;
};

}  // namespace Halvrek::Systems
