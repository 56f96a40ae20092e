#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Kind of a card. Stored, serialised and compared as its 32-bit value.
enum class CardType : int32_t {
    Swordsman = 0,
    Spearman = 1,
    Archer = 2,
    HorseSwordsman = 3,
    HorseSpearman = 4,
    HorseArcher = 5,
    WarMachine = 6,
    Special = 7,
    Spell = 8,
    Commander = 9,
    Portal = 10,
    Tower = 11,
};

// The value as a component template stores it.
struct CardType_Prototype {
    int32_t Value = 0;
    constexpr operator CardType() const { return static_cast<CardType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
