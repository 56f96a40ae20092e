#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Activation condition of a squad-destruction bot action; values, not declaration order, are stored. Stored, serialised and compared as its 32-bit value.
enum class BotSquadDestructionConditionActivation : int32_t {
    Always = 0,
    AtArea = 1,
    TargetPointOrPositionAtArea = 3,
    Attacks = 2,
};

}  // namespace Halvrek::Systems
