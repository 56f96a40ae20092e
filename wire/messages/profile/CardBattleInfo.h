#pragma once
// One deck slot of a battle participant.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class CardBattleInfo {
public:
    NullableString cardCode;
    int32_t cardSlotAmount = 0;  // copies of the card in the slot
    int32_t grade = 0;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"cardCode">(&CardBattleInfo::cardCode),
                         Key<"cardSlotAmount">(&CardBattleInfo::cardSlotAmount), Key<"grade">(&CardBattleInfo::grade));
    }

    friend bool operator==(const CardBattleInfo&, const CardBattleInfo&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
