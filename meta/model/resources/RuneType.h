#pragma once
// Kinds of rune and book stacks: one universal kind, five rarity kinds, six nation kinds.
// Stacks are looked up by member name (a card rarity "Common" finds the rune kind "Common"),
// so each kind enumeration carries its name table.
#include <array>
#include <cstdint>
#include <string_view>

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

enum class RuneType : int32_t {
    Universal = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Hero = 5,
    Rome = 6,
    Celt = 7,
    Africa = 8,
    China = 9,
    Hun = 10,
    Greek = 11,
};


inline constexpr std::array<std::string_view, 12> RuneKindNames{
    "Universal", "Common", "Rare", "Epic", "Legendary", "Hero",
    "Rome",      "Celt",   "Africa", "China", "Hun",     "Greek",
};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(RuneType t) {
    const auto i = static_cast<int32_t>(t);
    return i >= 0 && i < static_cast<int32_t>(RuneKindNames.size()) ? RuneKindNames[static_cast<size_t>(i)]
                                                                     : std::string_view{};
}

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
