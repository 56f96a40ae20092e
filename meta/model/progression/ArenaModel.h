#pragma once
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/progression/TrophyRoadRewardModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class ArenaModel {
public:
    int32_t Level = 0;
    bool IsUnlocked = false;
    bool IsViewed = false;
    bool IsRewardForArenaUnlockObtained = false;
    RecordArray<TrophyRoadRewardModel> rewardModels;  // one per reward of the arena, in settings order

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Level">(&ArenaModel::Level),
                         Key<"IsUnlocked">(&ArenaModel::IsUnlocked),
                         Key<"IsViewed">(&ArenaModel::IsViewed),
                         Key<"IsRewardForArenaUnlockObtained">(&ArenaModel::IsRewardForArenaUnlockObtained),
                         Key<"rewardModels">(&ArenaModel::rewardModels));
    }

    friend bool operator==(const ArenaModel&, const ArenaModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
