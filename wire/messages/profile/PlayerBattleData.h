/*
 * Describes one side's player in a battle, with the deck used nested as CardBattleInfo records.
 */
#pragma once
// One participant of a finished battle.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/profile/CardBattleInfo.h"

namespace Halvrek::SharedLogic::Messages {

class PlayerBattleData {
public:
    // Matches BattleResultData's winnerId: with winnerId 1 the participant with teamId 1 won,
    // while 2 matches neither team. The default 0 is also a real team, so an unset value looks
    // like team 0.
    int32_t teamId = 0;  // 0 or 1
    NullableString userId;
    NullableString nickname;
    NullableString avatar;  // the avatar id as decimal text
    int32_t experience = 0;
    int32_t trophy = 0;
    int32_t trophyGained = 0;  // 0 in a friendly battle
    float armyCost = 0.0f;
    // Stored next to armyCost, not worked out from it, so both must be filled.
    float armyCostAvg = 0.0f;
    RecordArray<CardBattleInfo> selectedCards;  // one per deck slot

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"teamId">(&PlayerBattleData::teamId), Key<"userId">(&PlayerBattleData::userId),
                         Key<"nickname">(&PlayerBattleData::nickname), Key<"avatar">(&PlayerBattleData::avatar),
                         Key<"experience">(&PlayerBattleData::experience), Key<"trophy">(&PlayerBattleData::trophy),
                         Key<"trophyGained">(&PlayerBattleData::trophyGained),
                         Key<"armyCost">(&PlayerBattleData::armyCost),
                         Key<"armyCostAvg">(&PlayerBattleData::armyCostAvg),
                         Key<"selectedCards">(&PlayerBattleData::selectedCards));
    }

    // The two costs are compared as exact floats: a tiny rounding difference makes records
    // unequal, and a NaN makes a record unequal even to itself.
    friend bool operator==(const PlayerBattleData&, const PlayerBattleData&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
