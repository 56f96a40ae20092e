/*
 * Builds the model that the deck tests share and gives them short ways to reach into it. The
 * constructor creates card states, then deck sets, then starts recording results, so setup leaves
 * the two result lists empty. Fill writes slots directly, past the deck rules, whereas Add runs
 * the real command and hands back the result it announced.
 */
#include "tests/meta/rules/commands/decks/DeckRun.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/decks/AddCardInDeckCommand.h"
#include "meta/rules/commands/decks/CheckStateDecksCommand.h"
#include "meta/rules/commands/decks/ClearBotDecksCommand.h"
#include "meta/rules/commands/decks/RemoveCardFromDeckCommand.h"
#include "meta/rules/commands/decks/RemoveCommanderFromDeckCommand.h"
#include "meta/rules/commands/decks/ReplaceCardsFromDeckCommand.h"
#include "meta/rules/commands/decks/SelectDeckCommand.h"
#include "meta/rules/commands/decks/SetCommanderInDeckCommand.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"
#include "tests/meta/rules/commands/decks/DeckRun.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks;


namespace Halvrek::SharedLogic::Testing {

GameSettingsModels::GameSettings DeckGameSettings() {
    auto settings = CardGameSettings();
    settings.CardsSettings->Cards->emplace_back(Card("spear", CardRarity::Common, 4, CardNation::Greek));
    // Leaves horse out, so that the tests have a card which is in the catalogue but not owned.
    settings.CollectionSettings->AvailableOnStart =
        std::vector<NullableString>{"archer", "caesar", "knight", "spear"};
    Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings decks;
    DeckBuildingSettings winPoints;
    winPoints.BattleMode = BattleMode::WinPoints;
    winPoints.AmountSlots = 3;
    winPoints.CopiesInSlot = 3;
    winPoints.MaxCost = 30;
    winPoints.CommanderSlot0 = DeckCommanderSlotSettings{"caesar"};
    // Two archers at cost 3 use 6 of the 30, so deck 0 does not start empty.
    winPoints.Deck0 = std::vector<Box<DeckSlotSettings>>{DeckSlotSettings{"archer", 2}};
    DeckBuildingSettings flagCapture;
    flagCapture.BattleMode = BattleMode::FlagCapture;
    flagCapture.AmountSlots = 2;
    flagCapture.CopiesInSlot = 2;
    flagCapture.MaxCost = 10;
    decks.DeckBuildings = std::vector<Box<DeckBuildingSettings>>{winPoints, flagCapture};
    settings.DeckBuildingsSettings = decks;
    return settings;
}

// The recorders capture this, so a DeckRun must stay where it was built for as long as its model
// can raise notices.
DeckRun::DeckRun() : RulesCommandRun(DeckGameSettings()) {
    Run<Source::MetaModel::Commands::Cards::CheckStateCardsCommand>();
    Run<CheckStateDecksCommand>();
    model.deckSets->OnAddCardResult.Subscribe(
        [this](AddCardResultType r, const NullableString& c) { results.emplace_back(r, *c); });
    model.deckSets->OnAddCommanderResult.Subscribe(
        [this](SetCommanderResultType r, const NullableString& c) { commanderResults.emplace_back(r, *c); });
}

// Returns a reference into the model, so tests can change the set through it. An unknown mode
// throws.
DeckSetModel& DeckRun::Set(int32_t mode) {
    for (auto& s : *model.deckSets->DeckSets)
        if (s->BattleModeId == mode) return *s;
    throw std::logic_error("no deck set");
}

// The id is not range-checked here; callers pass an index of an existing deck.
DeckModel& DeckRun::Deck(int32_t id) { return *(*Set().Decks)[static_cast<size_t>(id)]; }

// Returns copies, so a result kept by a test does not follow later changes to the deck.
std::vector<std::pair<std::string, int32_t>> DeckRun::Slots(int32_t id) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& s : *Deck(id).Slots) out.emplace_back(*s->CardCode, s->Amount);
    return out;
}

// Sets the first slots.size() slots and leaves later ones as they were. The list must not be
// longer than the deck.
void DeckRun::Fill(int32_t id, std::vector<std::pair<std::string, int32_t>> slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        (*Deck(id).Slots)[i]->CardCode = slots[i].first;
        (*Deck(id).Slots)[i]->Amount = slots[i].second;
    }
}

AddCardResultType DeckRun::Add(int32_t deck, const std::string& code, int32_t amount, const std::string& replace) {
    // Drops earlier results, so that the one read below belongs to this add.
    results.clear();
    Run<AddCardInDeckCommand>(Mode, deck, code, amount, replace);
    EXPECT_EQ(results.size(), 1u) << "one result per add";
    EXPECT_EQ(results.empty() ? "" : results[0].second, code);
    // The expectations above do not stop the function, so an empty list still needs a value to
    // return.
    return results.empty() ? AddCardResultType::Empty : results[0].first;
}

}  // namespace Halvrek::SharedLogic::Testing
