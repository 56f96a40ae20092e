#pragma once
// What a battle of a variant pays.
#include <cstdint>

namespace Halvrek::SharedLogic::GameSettingsModels {

enum class BattleVariantRewardType : int32_t {
    Empty = 0,
    Default = 1,
    RuneChest = 2,
    CardChest = 3,
    CardExperienceMultiplier = 4,
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
