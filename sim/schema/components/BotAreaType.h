#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Area shape of a bot action setting. Stored, serialised and compared as its 32-bit value.
enum class BotAreaType : int32_t {
    Circle = 0,
    Rectangle = 1,
};

}  // namespace Halvrek::Systems
