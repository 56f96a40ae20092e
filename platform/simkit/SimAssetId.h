#pragma once
#include <compare>
#include <cstdint>

namespace Halvrek::SimKit {

// The 64-bit id of a SimAsset; 0 names no asset.
struct SimAssetId {
    int64_t Value = 0;

    constexpr SimAssetId() = default;
    constexpr explicit SimAssetId(int64_t value) : Value(value) {}
    [[nodiscard]] constexpr bool IsNone() const { return Value == 0; }
    constexpr auto operator<=>(const SimAssetId&) const = default;

    static const SimAssetId None;
};
inline constexpr SimAssetId SimAssetId::None{};

}  // namespace Halvrek::SimKit
