/*
 * Holds a deck as a list of DeckSlot records under one key; card codes and amounts live in the
 * slots, not here.
 */
#pragma once
// A deck: its slots in order.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/DeckSlot.h"

namespace Halvrek::SharedLogic::PlayerData::CardsData {

class Deck {
public:
    RecordArray<DeckSlot> slots;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"slots">(&Deck::slots));
    }

    friend bool operator==(const Deck&, const Deck&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData::CardsData
