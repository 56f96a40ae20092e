#pragma once
// One slot of a deck: a card and its copies.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::PlayerData::CardsData {

class DeckSlot {
public:
    NullableString code;
    int32_t amount = 0;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"code">(&DeckSlot::code),
                         Key<"amount">(&DeckSlot::amount));
    }

    friend bool operator==(const DeckSlot&, const DeckSlot&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData::CardsData
