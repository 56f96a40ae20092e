#pragma once
// Deck rules of one battle mode, with the preset commander and card slots of decks 0 to 2.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/decks/DeckCommanderSlotSettings.h"
#include "meta/rules/settings/decks/DeckSlotSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckBuildingSettings {
public:
    // Wire members, in order.
    PlayerData::CardsData::BattleMode BattleMode = PlayerData::CardsData::BattleMode::FlagCapture;
    int32_t AmountSlots = 0;      // card slots in a deck
    int32_t CopiesInSlot = 0;     // most copies of one card a slot may hold
    int32_t CardsDragAmount = 0;  // copies one drag in the deck editor moves
    int32_t MinCards = 0;         // fewest cards a deck needs before a battle
    Box<DeckCommanderSlotSettings> CommanderSlot0;
    Box<DeckCommanderSlotSettings> CommanderSlot1;
    Box<DeckCommanderSlotSettings> CommanderSlot2;
    RecordArray<DeckSlotSettings> Deck0;
    RecordArray<DeckSlotSettings> Deck1;
    RecordArray<DeckSlotSettings> Deck2;
    int32_t MinCost = 0;  // lowest total deck cost that may start a battle
    int32_t MaxCost = 0;  // highest total deck cost

    // Deck0..Deck2 for ids 0..2; null for any other id (and when that preset is null).
    [[nodiscard]] const std::vector<Box<DeckSlotSettings>>* GetDeckSlots(int32_t id) const;
    // CommanderSlot0..CommanderSlot2 for ids 0..2; null for any other id or a null preset.
    [[nodiscard]] const DeckCommanderSlotSettings* GetDeckCommanderSlot(int32_t id) const;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(
            Key<"BattleMode">(&DeckBuildingSettings::BattleMode),
            Key<"AmountSlots">(&DeckBuildingSettings::AmountSlots),
            Key<"CopiesInSlot">(&DeckBuildingSettings::CopiesInSlot),
            Key<"CardsDragAmount">(&DeckBuildingSettings::CardsDragAmount),
            Key<"MinCards">(&DeckBuildingSettings::MinCards),
            Key<"CommanderSlot0">(&DeckBuildingSettings::CommanderSlot0),
            Key<"CommanderSlot1">(&DeckBuildingSettings::CommanderSlot1),
            Key<"CommanderSlot2">(&DeckBuildingSettings::CommanderSlot2),
            Key<"Deck0">(&DeckBuildingSettings::Deck0), Key<"Deck1">(&DeckBuildingSettings::Deck1),
            Key<"Deck2">(&DeckBuildingSettings::Deck2), Key<"MinCost">(&DeckBuildingSettings::MinCost),
            Key<"MaxCost">(&DeckBuildingSettings::MaxCost));
    }

    friend bool operator==(const DeckBuildingSettings&, const DeckBuildingSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
