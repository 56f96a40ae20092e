#pragma once
// Exact card content of a fixed chest.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class StaticCardsData {
public:
    // Wire members, in order.
    NullableString _code;     // card code
    int32_t _amount = 0;      // copies
    bool _asNewCard = false;  // given as newly unlocked

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"_code">(&StaticCardsData::_code), Key<"_amount">(&StaticCardsData::_amount),
                         Key<"_asNewCard">(&StaticCardsData::_asNewCard));
    }

    friend bool operator==(const StaticCardsData&, const StaticCardsData&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
