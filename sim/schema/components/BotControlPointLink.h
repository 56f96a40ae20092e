#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// What a control-point bot action is tied to; values, not declaration order, are stored. Stored, serialised and compared as its 32-bit value.
enum class BotControlPointLink : int32_t {
    Simple = 0,
    NearFlag = 1,
    MidFlag = 3,
    FarFlag = 2,
};

}  // namespace Halvrek::Systems
