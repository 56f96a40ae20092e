/*
 * Stores the war pass as plain counters, one boxed reward and three lists, all keyed in one map.
 * Nothing is computed here, so whoever fills the record must make the counters, levels and claimed
 * flags agree.
 */
#pragma once
// The war pass: season, points, levels and rewards.
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/BattlePassLevelState.h"
#include "wire/messages/playerdata/WarpassRewardState.h"

namespace Halvrek::SharedLogic::PlayerData {

class WarpassState {
public:
    bool isActivated = false;
    int32_t seasonIndex = 0;
    int32_t points = 0;
    // A second counter beside points; adding to one does not move the other.
    int32_t repeatableRewardPoints = 0;
    Box<WarpassRewardState> repeatableRewardState;
    RecordArray<BattlePassLevelState> levelStates;
    // Has the same type as freeRewardStates, so swapping the two lists still compiles; only the
    // member and its key tell them apart.
    RecordArray<WarpassRewardState> rewardStates;
    RecordArray<WarpassRewardState> freeRewardStates;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"isActivated">(&WarpassState::isActivated),
                         Key<"seasonIndex">(&WarpassState::seasonIndex),
                         Key<"points">(&WarpassState::points),
                         Key<"repeatableRewardPoints">(&WarpassState::repeatableRewardPoints),
                         Key<"repeatableRewardState">(&WarpassState::repeatableRewardState),
                         Key<"levelStates">(&WarpassState::levelStates),
                         Key<"rewardStates">(&WarpassState::rewardStates),
                         Key<"freeRewardStates">(&WarpassState::freeRewardStates));
    }

    friend bool operator==(const WarpassState&, const WarpassState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
