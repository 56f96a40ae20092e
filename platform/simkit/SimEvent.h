#pragma once
// One-way notices from the simulation to the battle client. An event kind is a class
//
//     struct EventBodyMeleeHit : SimEventOf<EventBodyMeleeHit> {
//         static constexpr int32_t ID = 11;
//         static constexpr SimEventFlags Flags = SimEventFlags::Server | SimEventFlags::Client;  // not Synced
//         static constexpr int32_t HashSeed = 83;
//         EntityHandle Source;
//         EntityHandle Target;
//         static constexpr auto Fields = FieldTable{&EventBodyMeleeHit::Source, &EventBodyMeleeHit::Target};
//     };
//
// raised with frame.Events().Raise<EventBodyMeleeHit>(source, target). The field table gives the
// order of the raise arguments and of the hash.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimHash.h"

namespace Halvrek::SimKit {

enum class SimEventFlags : int32_t { None = 0, Synced = 1, Server = 2, Client = 4 };
[[nodiscard]] constexpr SimEventFlags operator|(SimEventFlags a, SimEventFlags b) {
    return static_cast<SimEventFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(SimEventFlags set, SimEventFlags flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}
inline constexpr SimEventFlags SyncedEventFlags = SimEventFlags::Synced | SimEventFlags::Server | SimEventFlags::Client;

// Key by which a session recognises an event raised again when a tick is re-simulated.
struct SimEventKey {
    int32_t Tick = 0;
    int32_t Id = 0;
    int32_t Hash = 0;
    constexpr auto operator<=>(const SimEventKey&) const = default;
};

class SimEvent {
public:
    virtual ~SimEvent() = default;
    [[nodiscard]] virtual int32_t GetHash() const = 0;
    // Restores every field to its default before the object is reused from the pool.
    virtual void ResetFields() = 0;

    [[nodiscard]] SimEventKey Key() const { return SimEventKey{Tick, Id, GetHash()}; }

    int32_t Id = 0;
    SimEventFlags Flags = SimEventFlags::None;
    int32_t Tick = 0;
};

// Hash of one event field; overload SimHash::Of or give the record a GetHash() for other types.
template <class T>
[[nodiscard]] constexpr int32_t EventFieldHash(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? 1 : 0;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_arithmetic_v<T>) {
        return SimHash::Of(std::string_view(v));
    } else if constexpr (requires { v.GetHash(); }) {
        return static_cast<int32_t>(v.GetHash());
    } else if constexpr (requires { v.Ref; typename T::ElementType; }) {
        return SimHash::Of(v.Ref);
    } else if constexpr (requires { v.X; v.Y; v.Z; }) {
        return SimHash::Combine(SimHash::Combine(SimHash::Combine(17, EventFieldHash(v.X)), EventFieldHash(v.Y)),
                                EventFieldHash(v.Z));
    } else if constexpr (requires { v.X; v.Y; }) {
        return SimHash::Combine(SimHash::Combine(17, EventFieldHash(v.X)), EventFieldHash(v.Y));
    } else if constexpr (requires { v.Id.Value; }) {
        return SimHash::Of(static_cast<int64_t>(v.Id.Value));
    } else if constexpr (std::is_pointer_v<T>) {
        // Assets are passed by pointer: hash the asset's id (0 for none).
        return v == nullptr ? 0 : SimHash::Of(static_cast<int64_t>(v->Id.Value));
    } else {
        return SimHash::Of(v);
    }
}

template <class Self>
class SimEventOf : public SimEvent {
public:
    SimEventOf() {
        Id = Self::ID;
        Flags = Self::Flags;
    }
    [[nodiscard]] int32_t GetHash() const override {
        int32_t h = Self::HashSeed;
        if constexpr (HasFieldTable<Self>) {
            ForEachFieldOf(static_cast<const Self&>(*this),
                           [&](std::string_view, const auto& value) { h = SimHash::Combine(h, EventFieldHash(value)); });
        }
        return h;
    }
    void ResetFields() override {
        if constexpr (HasFieldTable<Self>) {
            ForEachFieldOf(static_cast<Self&>(*this),
                           [](std::string_view, auto& value) { value = std::remove_cvref_t<decltype(value)>{}; });
        }
    }
};

}  // namespace Halvrek::SimKit
