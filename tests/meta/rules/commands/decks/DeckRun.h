#pragma once
// The deck commands' names and world: win-points and flag-capture deck rules on the card
// fixture's catalogue, with the add and commander results recorded. Compiled once, in DeckRun.cpp,
// for the deck test files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/cards/DeckSetModel.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

namespace Halvrek::SharedLogic::Testing {

using MetaModels::CommandArgs;
using MetaModels::UntaggedValue;
using MetaModels::Cards::Decks::AddCardResultType;
using MetaModels::Cards::Decks::DeckModel;
using MetaModels::Cards::Decks::DeckSetModel;
using MetaModels::Cards::Decks::SetCommanderResultType;
using PlayerData::CardsData::BattleMode;
using Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings;
using Source::GameSettings::DeckBuildingsSettings::DeckCommanderSlotSettings;
using Source::GameSettings::DeckBuildingsSettings::DeckSlotSettings;

inline constexpr int32_t Mode = static_cast<int32_t>(PlayerData::CardsData::BattleMode::WinPoints);

// Win-points decks: 3 slots, at most 3 copies a slot, cost budget 30; deck 0 preset with caesar
// and 2 archers. Flag-capture decks: 2 slots, no preset. Every catalogue card owned (knight at
// grade 0) but horse; spear costs 4.
GameSettingsModels::GameSettings DeckGameSettings();

struct DeckRun : RulesCommandRun {
    DeckRun();
    MetaModels::Cards::Decks::DeckSetModel& Set(int32_t mode = Mode);
    MetaModels::Cards::Decks::DeckModel& Deck(int32_t id);
    // Deck `id`'s slots as (code, copies).
    std::vector<std::pair<std::string, int32_t>> Slots(int32_t id);
    void Fill(int32_t id, std::vector<std::pair<std::string, int32_t>> slots);
    MetaModels::Cards::Decks::AddCardResultType Add(int32_t deck, const std::string& code, int32_t amount,
                                                     const std::string& replace = "");
    std::vector<std::pair<MetaModels::Cards::Decks::AddCardResultType, std::string>> results;
    std::vector<std::pair<MetaModels::Cards::Decks::SetCommanderResultType, std::string>> commanderResults;
};

using Slots = std::vector<std::pair<std::string, int32_t>>;

}  // namespace Halvrek::SharedLogic::Testing
