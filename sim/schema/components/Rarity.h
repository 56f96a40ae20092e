#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Card and perk rarity. Stored, serialised and compared as its 32-bit value.
enum class Rarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Hero = 4,
};

}  // namespace Halvrek::Systems
