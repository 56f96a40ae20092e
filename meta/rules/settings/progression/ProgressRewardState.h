#pragma once
// State of one reward along a progress road.
#include <cstdint>

namespace Halvrek::SharedLogic::GameSettingsModels {

enum class ProgressRewardState : int32_t {
    Locked = 0,
    Available = 1,
    Obtained = 2,
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
