#pragma once
#include <compare>
#include <cstdint>

namespace Halvrek::SimKit {

// Reference to an entity: slot index and the slot's version when the handle was made.
// The default value (version 0) means none; live entities always have a version of at least 1.
struct EntityHandle {
    int32_t Index = 0;
    int32_t Version = 0;

    [[nodiscard]] constexpr bool IsNone() const { return Version == 0; }
    constexpr auto operator<=>(const EntityHandle&) const = default;

    static const EntityHandle None;
};
inline constexpr EntityHandle EntityHandle::None{};

// A 32-bit boolean as stored in frame records and commands.
struct FrameBool {
    int32_t Value = 0;
    constexpr FrameBool() = default;
    constexpr FrameBool(bool b) : Value(b ? 1 : 0) {}  // NOLINT: implicit on purpose, it stands for bool
    constexpr operator bool() const { return Value != 0; }  // NOLINT
    constexpr bool operator==(const FrameBool& o) const { return (Value != 0) == (o.Value != 0); }
};

}  // namespace Halvrek::SimKit
