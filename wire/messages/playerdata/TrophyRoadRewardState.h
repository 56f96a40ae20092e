#pragma once
// One reward of the trophy road and whether it is unlocked and claimed.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::PlayerData {

class TrophyRoadRewardState {
public:
    NullableString code;
    bool isClaimed = false;
    bool isUnlocked = false;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"code">(&TrophyRoadRewardState::code),
                         Key<"isClaimed">(&TrophyRoadRewardState::isClaimed),
                         Key<"isUnlocked">(&TrophyRoadRewardState::isUnlocked));
    }

    friend bool operator==(const TrophyRoadRewardState&, const TrophyRoadRewardState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
