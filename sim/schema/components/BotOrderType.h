#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// How firmly the computer opponent orders a squad. Stored, serialised and compared as its 32-bit value.
enum class BotOrderType : int32_t {
    Soft = 0,
    Hard = 1,
};

// The value as a component template stores it.
struct BotOrderType_Prototype {
    int32_t Value = 0;
    constexpr operator BotOrderType() const { return static_cast<BotOrderType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
