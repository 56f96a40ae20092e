/*
 * Joins one arena's own flags to a single reward record, which sits under its own key and brings
 * its own code and flags.
 */
#pragma once
// One arena of the trophy road with its unlock reward.
#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/TrophyRoadRewardState.h"

namespace Halvrek::SharedLogic::PlayerData {

class TrophyRoadArenaState {
public:
    NullableString code;
    // Separate from the isUnlocked inside rewardForArenaUnlock: setting one leaves the other
    // alone, so code that unlocks an arena must handle the reward's flag on its own.
    bool isUnlocked = false;
    bool isNew = false;
    Box<TrophyRoadRewardState> rewardForArenaUnlock;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"code">(&TrophyRoadArenaState::code),
                         Key<"isUnlocked">(&TrophyRoadArenaState::isUnlocked),
                         Key<"isNew">(&TrophyRoadArenaState::isNew),
                         Key<"rewardForArenaUnlock">(&TrophyRoadArenaState::rewardForArenaUnlock));
    }

    friend bool operator==(const TrophyRoadArenaState&, const TrophyRoadArenaState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
