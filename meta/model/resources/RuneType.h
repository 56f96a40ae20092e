#pragma once
// Kinds of rune and book stacks: one universal kind, five rarity kinds, six nation kinds.
// Stacks are looked up by member name (a card rarity "Common" finds the rune kind "Common"),
// so each kind enumeration carries its name table.
#include <array>
#include <cstdint>
#include <string_view>

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

// The kinds in value order; RuneType and BookType both list them.
#define HALVREK_STACK_KINDS(X) \
    X(Universal, 0) X(Common, 1) X(Rare, 2) X(Epic, 3) X(Legendary, 4) X(Hero, 5) \
    X(Rome, 6) X(Celt, 7) X(Africa, 8) X(China, 9) X(Hun, 10) X(Greek, 11)
#define HALVREK_STACK_KIND_VALUE(name, value) name = value,
#define HALVREK_STACK_KIND_NAME(name, value) #name,

enum class RuneType : int32_t { HALVREK_STACK_KINDS(HALVREK_STACK_KIND_VALUE) };

inline constexpr std::array<std::string_view, 12> RuneKindNames{HALVREK_STACK_KINDS(HALVREK_STACK_KIND_NAME)};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(RuneType t) {
    const auto i = static_cast<int32_t>(t);
    return i >= 0 && i < static_cast<int32_t>(RuneKindNames.size()) ? RuneKindNames[static_cast<size_t>(i)]
                                                                     : std::string_view{};
}

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
