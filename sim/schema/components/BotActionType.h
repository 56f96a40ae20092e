#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Kind of a computer opponent's action. Stored, serialised and compared as its 32-bit value.
enum class BotActionType : int32_t {
    SquadDestruction = 0,
    ControlPoint = 1,
};

// The value as a component template stores it.
struct BotActionType_Prototype {
    int32_t Value = 0;
    constexpr operator BotActionType() const { return static_cast<BotActionType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
