#pragma once
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/progression/TrophyRoadRewardModel.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class ArenaModel {
public:
    int32_t Level = 0;
    bool IsUnlocked = false;
    bool IsViewed = false;
    bool IsRewardForArenaUnlockObtained = false;
    RecordArray<TrophyRoadRewardModel> rewardModels;  // one per reward of the arena, in settings order

    friend bool operator==(const ArenaModel&, const ArenaModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
