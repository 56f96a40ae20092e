#pragma once
// One finished battle, as the client saves it and the battle history lists it.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"
#include "platform/msgpack/TimeSpan.h"
#include "wire/messages/profile/PlayerBattleData.h"

namespace Halvrek::SharedLogic::Messages {

class BattleResultData {
public:
    NullableString battleId;  // the battle room's name
    NullableString map;       // the battle location code
    int32_t battleMode = 0;   // a battle mode kept as a plain number: any value travels unchanged
    Wire::DateTime timeStamp;
    Wire::TimeSpan battleTimeLength;
    int32_t winnerId = 0;  // team index of the winner; 2 when nobody won
    RecordArray<PlayerBattleData> players;  // the client's own player first
    bool vsBot = false;
    bool isFriendlyBattle = false;

    [[nodiscard]] PlayerData::CardsData::BattleMode GetBattleMode() const {
        return static_cast<PlayerData::CardsData::BattleMode>(battleMode);
    }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"battleId">(&BattleResultData::battleId), Key<"map">(&BattleResultData::map),
                         Key<"battleMode">(&BattleResultData::battleMode),
                         Key<"timeStamp">(&BattleResultData::timeStamp),
                         Key<"battleTimeLength">(&BattleResultData::battleTimeLength),
                         Key<"winnerId">(&BattleResultData::winnerId), Key<"players">(&BattleResultData::players),
                         Key<"vsBot">(&BattleResultData::vsBot),
                         Key<"isFriendlyBattle">(&BattleResultData::isFriendlyBattle));
    }

    friend bool operator==(const BattleResultData&, const BattleResultData&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
