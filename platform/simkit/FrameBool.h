#pragma once
#include <cstdint>

namespace Halvrek::SimKit {

// A 32-bit boolean as stored in frame records and commands: a plain bool has no fixed size
// across compilers, and frame records must keep one layout on every participant.
struct FrameBool {
    int32_t Value = 0;
    constexpr FrameBool() = default;
    constexpr FrameBool(bool b) : Value(b ? 1 : 0) {}       // NOLINT: implicit on purpose, it stands for bool
    constexpr operator bool() const { return Value != 0; }  // NOLINT
    constexpr bool operator==(const FrameBool& o) const { return (Value != 0) == (o.Value != 0); }
};

}  // namespace Halvrek::SimKit
