/*
 * Builds lookup strings by joining a fixed prefix, the caller's key and, for full keys, a size
 * suffix; the last function picks between the universal and the sized form.
 */
#pragma once
// Keys of the visual effects shown on units.
#include <string>
#include <string_view>

#include "sim/schema/components/Size.h"

namespace Halvrek::Client::KeyUtility {

inline constexpr std::string_view UniversalSize = "Universal";

// The prefix and key alone, with no size suffix.
[[nodiscard]] inline std::string CreateTypeKeyForUniversalVisualEffectOnUnit(std::string_view key) {
    return "VisualEffect" + std::string(key);
}
[[nodiscard]] inline std::string CreateFullKeyForUniversalVisualEffectOnUnit(std::string_view key) {
    return "VisualEffect" + std::string(key) + std::string(UniversalSize);
}
[[nodiscard]] inline std::string CreateFullKeyForSizedVisualEffectOnUnit(std::string_view key, Systems::Size size) {
    // Any size other than Small and Medium ends up as "Large". Key "Stun" with Medium gives
    // "VisualEffectStunMedium".
    const char* name = size == Systems::Size::Small ? "Small" : size == Systems::Size::Medium ? "Medium" : "Large";
    return "VisualEffect" + std::string(key) + name;
}
// With universalSize set, size is ignored.
[[nodiscard]] inline std::string CreateFullKeyForVisualEffectOnUnit(std::string_view key, Systems::Size size,
                                                                    bool universalSize) {
    return universalSize ? CreateFullKeyForUniversalVisualEffectOnUnit(key)
                         : CreateFullKeyForSizedVisualEffectOnUnit(key, size);
}

} // namespace Halvrek::Client::KeyUtility
