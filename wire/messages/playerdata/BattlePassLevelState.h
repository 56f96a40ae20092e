/*
 * Stores a level's code with two flags and maps them to a three-key MessagePack record, compared
 * member by member.
 */
#pragma once
// One level of the war pass.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::PlayerData {

class BattlePassLevelState {
public:
    NullableString code;
    bool isUnlocked = false;
    // Independent of isUnlocked: nothing in the record stops a level from being new while still
    // locked.
    bool isNew = false;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"code">(&BattlePassLevelState::code),
                         Key<"isUnlocked">(&BattlePassLevelState::isUnlocked),
                         Key<"isNew">(&BattlePassLevelState::isNew));
    }

    friend bool operator==(const BattlePassLevelState&, const BattlePassLevelState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
