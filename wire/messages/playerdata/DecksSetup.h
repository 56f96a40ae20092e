/*
 * Joins a battle mode, a list of decks and a selected deck number in one record, with a key for
 * each.
 */
#pragma once
// The decks of one battle mode and which of them is selected.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/Deck.h"

namespace Halvrek::SharedLogic::PlayerData {

class DecksSetup {
public:
    CardsData::BattleMode battleMode = CardsData::BattleMode::FlagCapture;
    // Kept apart from the deck list: replacing or shortening decks leaves this number as it was,
    // so code that changes the list must keep the two in step.
    int32_t selectedDeck = 0;
    RecordArray<CardsData::Deck> decks;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"battleMode">(&DecksSetup::battleMode),
                         Key<"selectedDeck">(&DecksSetup::selectedDeck),
                         Key<"decks">(&DecksSetup::decks));
    }

    friend bool operator==(const DecksSetup&, const DecksSetup&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
