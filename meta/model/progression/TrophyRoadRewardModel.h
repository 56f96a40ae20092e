/*
 * Two independent reward flags, stored as a MessagePack map and compared field by field; nothing
 * here ties one to the other, so a record can say obtained while it still says not unlocked.
 */
#pragma once
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class TrophyRoadRewardModel {
public:
    bool IsObtained = false;
    bool IsUnlocked = false;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"IsObtained">(&TrophyRoadRewardModel::IsObtained),
                         Key<"IsUnlocked">(&TrophyRoadRewardModel::IsUnlocked));
    }

    friend bool operator==(const TrophyRoadRewardModel&, const TrophyRoadRewardModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
