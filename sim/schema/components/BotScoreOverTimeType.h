#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// How a bot action's score grows over time. Stored, serialised and compared as its 32-bit value.
enum class BotScoreOverTimeType : int32_t {
    None = 0,
    Once = 1,
    Loop = 2,
};

// The value as a component template stores it.
struct BotScoreOverTimeType_Prototype {
    int32_t Value = 0;
    constexpr operator BotScoreOverTimeType() const { return static_cast<BotScoreOverTimeType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
