/*
 * Keeps the trophy road's counters beside two lists, one of arenas and one of rewards, and gives
 * each a key.
 */
#pragma once
// The trophy road: points, arenas and rewards.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/TrophyRoadArenaState.h"
#include "wire/messages/playerdata/TrophyRoadRewardState.h"

namespace Halvrek::SharedLogic::PlayerData {

class TrophyRoadState {
public:
    int32_t trophyRoadVersion = 0;
    // Independent of maxPoints: raising points from 0 to 50 leaves maxPoints at 0 until it is set
    // too.
    int32_t points = 0;
    int32_t maxPoints = 0;
    RecordArray<TrophyRoadArenaState> trophyRoadArenaStates;
    // Rewards held by the arenas' rewardForArenaUnlock are separate objects, so a change to an
    // entry here does not reach them.
    RecordArray<TrophyRoadRewardState> trophyRoadRewardStates;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"trophyRoadVersion">(&TrophyRoadState::trophyRoadVersion),
                         Key<"points">(&TrophyRoadState::points),
                         Key<"maxPoints">(&TrophyRoadState::maxPoints),
                         Key<"trophyRoadArenaStates">(&TrophyRoadState::trophyRoadArenaStates),
                         Key<"trophyRoadRewardStates">(&TrophyRoadState::trophyRoadRewardStates));
    }

    friend bool operator==(const TrophyRoadState&, const TrophyRoadState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
