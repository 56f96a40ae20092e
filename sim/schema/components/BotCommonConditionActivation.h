#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Common activation condition of a bot action setting. Stored, serialised and compared as its 32-bit value.
enum class BotCommonConditionActivation : int32_t {
    Always = 0,
    LessPoints = 1,
    LessFlags = 2,
    LessPortalHealth = 3,
    OpponentPortalHealthLessThen = 4,
    AllOpponentTowersAlive = 5,
};

}  // namespace Halvrek::Systems
