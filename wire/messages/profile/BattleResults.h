/*
 * Wraps the BattleResultData list in a record under one key, so the history is a member of a
 * record and not a bare list.
 */
#pragma once
// The player's battle history, in the order received.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/profile/BattleResultData.h"

namespace Halvrek::SharedLogic::Messages {

class BattleResults {
public:
    RecordArray<BattleResultData> values;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"values">(&BattleResults::values));
    }

    friend bool operator==(const BattleResults&, const BattleResults&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
