/*
 * Maps a deck id to its numbered preset members, handing out pointers into this object rather than
 * copies.
 */
#include "meta/rules/settings/decks/DeckBuildingSettings.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

const std::vector<Box<DeckSlotSettings>>* DeckBuildingSettings::GetDeckSlots(int32_t id) const {
    const RecordArray<DeckSlotSettings>* deck = nullptr;
    switch (id) {
        case 0:
            deck = &Deck0;
            break;
        case 1:
            deck = &Deck1;
            break;
        case 2:
            deck = &Deck2;
            break;
        default:
            return nullptr;
    }
    // One star follows the pointer, the other reaches the vector inside the RecordArray. A preset
    // that is present but has no slots gives a pointer to an empty vector, not null.
    return deck->has_value() ? &**deck : nullptr;
}

const DeckCommanderSlotSettings* DeckBuildingSettings::GetDeckCommanderSlot(int32_t id) const {
    switch (id) {
        case 0:
            return CommanderSlot0.Get();
        case 1:
            return CommanderSlot1.Get();
        case 2:
            return CommanderSlot2.Get();
        default:
            return nullptr;
    }
}

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
