// The deck set check and the slot notices (adding and replacing are in DeckAddingTest.cpp,
// commanders, deck lists, selection and bot decks in DeckCommandsListsTest.cpp and
// DeckSelectionTest.cpp).
#include <gtest/gtest.h>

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

// Uses the plain fixture, since DeckRun's constructor would already have run the check and used up
// the one notice counted here.
TEST(DeckCommandsTest, CheckCreatesOneDeckSetPerModeWithItsPresetsAndFiresOnce) {
    RulesCommandRun run(DeckGameSettings());
    int updated = 0;
    run.model.deckSets->OnUpdated.Subscribe([&] { ++updated; });
    run.Run<CheckStateDecksCommand>();
    auto& sets = *run.model.deckSets->DeckSets;
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(sets.size(), 2u);
    // The sets follow the order of the deck rules in the settings.
    EXPECT_EQ(sets[0]->BattleModeId, Mode);
    EXPECT_EQ(sets[1]->BattleModeId, static_cast<int32_t>(BattleMode::FlagCapture));
    ASSERT_EQ(sets[0]->Decks->size(), 4u);
    EXPECT_EQ((*sets[0]->Decks)[0]->CommanderSlot->Code, "caesar");
    EXPECT_EQ(*(*(*sets[0]->Decks)[0]->Slots)[0]->CardCode, "archer");
    EXPECT_EQ((*(*sets[0]->Decks)[0]->Slots)[0]->Amount, 2);
    // A deck without a preset still gets a commander slot, holding an empty code.
    EXPECT_EQ((*sets[0]->Decks)[1]->CommanderSlot->Code, "");
    EXPECT_EQ((*sets[1]->Decks)[3]->Slots->size(), 2u);
    // Two sets were created, but the notice is raised once for the whole check.
    EXPECT_EQ(updated, 1);

    // A deck read without a commander slot gets an empty one; nothing else changes.
    (*sets[1]->Decks)[2]->CommanderSlot = nullptr;
    run.Run<CheckStateDecksCommand>();
    EXPECT_EQ((*(*run.model.deckSets->DeckSets)[1]->Decks)[2]->CommanderSlot->Code, "");
    EXPECT_EQ(run.model.deckSets->DeckSets->size(), 2u);
    // Filling in the missing commander slot does not raise the notice again.
    EXPECT_EQ(updated, 1);
}

// Traces one slot through 0, 1, 2, 1 and 0 copies. Gaining or losing the card raises the card
// notice, while a change between 1 and 2 raises the copies notice. The slot's notice comes before
// the deck's.
TEST(DeckCommandsTest, SlotAndDeckNoticesFireAtOnce) {
    DeckRun run;
    std::vector<std::string> log;
    auto& slot = *(*run.Deck(1).Slots)[0];
    slot.OnCardChanged.Subscribe([&] { log.push_back("card"); });
    slot.OnCopiesChanged.Subscribe([&] { log.push_back("copies"); });
    run.Deck(1).OnChanged.Subscribe([&] { log.push_back("deck"); });
    run.Add(1, "archer", 1);
    run.Add(1, "archer", 1);
    run.Run<RemoveCardFromDeckCommand>(Mode, 1, "archer", 1);
    // Asks for 5 with one copy left. The slot empties, which is reported as a card change and not
    // as a copies change.
    run.Run<RemoveCardFromDeckCommand>(Mode, 1, "archer", 5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"card", "deck", "copies", "deck", "copies", "deck", "card", "deck"}));
    EXPECT_EQ(run.Slots(1)[0], (std::pair<std::string, int32_t>{"", 0}))
        << "removing more than held empties the slot";
    EXPECT_EQ(run.queuedCount, 0u) << "deck notices are not queued";
}
