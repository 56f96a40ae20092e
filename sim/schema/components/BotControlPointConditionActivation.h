#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Activation condition of a control-point bot action; values, not declaration order, are stored. Stored, serialised and compared as its 32-bit value.
enum class BotControlPointConditionActivation : int32_t {
    Always = 0,
    NoFlagCaptured = 1,
    NearFlagCaptured = 2,
    MidFlagCaptured = 6,
    FarFlagCaptured = 3,
    AnyFlagCaptured = 4,
    AllFlagsCaptured = 5,
    NoEnemySquads = 7,
    NoEnemySquadsAtArea = 8,
};

}  // namespace Halvrek::Systems
