// The player decks service: additions, the tutorial lock, copied decks and the next available mode.
#include <gtest/gtest.h>

#include "tests/client/services/PlayerDecksRig.h"

namespace Halvrek::Testing::PlayerDecksCases {
namespace {

TEST_F(PlayerDecksTest, AdditionsAreCheckedLocallyThenRunByTheCommandAndShownByTheDeck) {
    ASSERT_EQ(decks->DeckSets().size(), 3u);
    Client::Decks::Deck& deck = decks->CurrentDeck();
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(deck.GetAverageCost(), 0.0f);
    std::vector<int32_t> changedSlots;
    decks->OnSlotCardChanged.Subscribe([&](const Client::Decks::DeckSlot* s) { changedSlots.push_back(s->Id()); });

    // Two archers at cost 3 take slot 0 and cost 6, which leaves 20 - 6 = 14.
    decks->AddCardIntoCurrentDeck("archer", 2, "");
    EXPECT_EQ(results, (std::vector<std::pair<AddCardResultType, std::string>>{
                           {AddCardResultType::SuccessFreeSlot, "archer"}}));
    EXPECT_EQ(changedSlots, std::vector<int32_t>{0});
    EXPECT_EQ(deck.GetCost(), 6);
    EXPECT_EQ(deck.GetAmountCards(), 2);
    EXPECT_EQ(deck.GetLevel(), 4);  // 2 copies at grade 1
    EXPECT_EQ(deck.ToString(), "archer");
    EXPECT_EQ(deck.ArmyFullSetup(), (std::vector<std::string>{"archer", "archer"}));
    EXPECT_EQ(deck.ConvertToSimulation(), (std::vector<Systems::DeckSlot>{{"archer", 1, 2, {}}}));
    EXPECT_EQ(decks->CurrentDeckCostResidue(), 14);

    // Refusals are recognised by this count standing still: an addition that fails the local check
    // never becomes a command. Three additions follow but only two results, since the unknown card
    // is not reported.
    const size_t sent = Transactions();
    results.clear();
    decks->AddCardIntoCurrentDeck("archer", 2, "");  // 2 + 2 copies > 3
    decks->AddCardIntoCurrentDeck("knight", 3, "");  // 15 > 14
    decks->AddCardIntoCurrentDeck("ghost", 1, "");   // no such card: refused silently
    EXPECT_EQ(Transactions(), sent);
    EXPECT_EQ(results, (std::vector<std::pair<AddCardResultType, std::string>>{
                           {AddCardResultType::FailMaxCopies, "archer"}, {AddCardResultType::FailExceedCost, "knight"}}));

    // Two knights cost 10 and fit the 14 that were left: 6 + 10 = 16, with 4 remaining.
    decks->AddCardIntoCurrentDeck("knight", 2, "");
    EXPECT_EQ(deck.GetCost(), 16);
    int32_t slot = 0;
    EXPECT_TRUE(deck.HasCardWithCode("knight", slot));
    EXPECT_EQ(slot, 1);
    // The check asks whether one more copy fits. The cost already in the card's slot is given back
    // to the remaining 4, then the slot's new cost is taken off. The archer ends at 1 and the
    // horse at exactly 0, which still fits.
    EXPECT_FALSE(decks->CanSetCardIntoCurrentDeck("knight"));  // a third copy: 10 + 4 - 15 < 0
    EXPECT_TRUE(decks->CanSetCardIntoCurrentDeck("archer"));   // 6 + 4 - 9 >= 0
    EXPECT_TRUE(decks->CanSetCardIntoCurrentDeck("horse"));    // the free slot: 0 + 4 - 4 >= 0
    // Archer and knight fill two of the three slots.
    EXPECT_FALSE(deck.IsFull());
}

TEST_F(PlayerDecksTest, TheBattleTutorialLocksEveryChange) {
    std::vector<std::string> messages;
    decks->OnShowCollectionMessage.Subscribe([&](const std::string& m) { messages.push_back(m); });
    canChangeDeck = false;
    const size_t sent = Transactions();
    decks->UpdateIdCurrentDeck(0);  // already selected: no request, no message
    EXPECT_TRUE(messages.empty());
    decks->UpdateIdCurrentDeck(1);
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    decks->RemoveCardFromCurrentDeck("archer", 1);
    EXPECT_EQ(Transactions(), sent);
    // One message for each refused call: the switch to deck 1, the addition and the removal.
    // Selecting the deck already in use adds none.
    EXPECT_EQ(messages, std::vector<std::string>(3, "LockedInBattleTutorial"));

    canChangeDeck = true;
    // The call that was refused above now goes through, so the lock is checked at the time of the
    // call.
    decks->UpdateIdCurrentDeck(1);
    EXPECT_EQ(decks->IdCurrentDeck(), 1);
}

TEST_F(PlayerDecksTest, OneCopiedDeckIsSharedByAllModesButTheEndlessDeck) {
    decks->AddCardIntoCurrentDeck("archer", 2, "");
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    // Saved under WinPoints, a mode this fixture has no deck for, yet found under KingOfTheHill,
    // because these modes share one copy.
    decks->CopyDeck(BattleMode::WinPoints, decks->CurrentDeck().Slots());
    EXPECT_TRUE(decks->HasSavedDeck(BattleMode::KingOfTheHill));
    EXPECT_FALSE(decks->HasSavedDeck(BattleMode::EndlessDeck));

    decks->CurrentBattleMode = BattleMode::KingOfTheHill;
    decks->PasteCopyDeck(BattleMode::KingOfTheHill);
    // The setup lists one entry per copy, so two archers and a knight give three names. Their cost
    // of 11 is within this mode's 20.
    EXPECT_EQ(decks->CurrentDeck().ArmyFullSetup(), (std::vector<std::string>{"archer", "archer", "knight"}));

    decks->CopyDeck(BattleMode::EndlessDeck, decks->CurrentDeck().Slots());
    EXPECT_TRUE(decks->HasSavedDeck(BattleMode::EndlessDeck));
    // Copying for the endless deck also takes the shared copy away: a new copy replaces the
    // previous one instead of being kept beside it.
    EXPECT_FALSE(decks->HasSavedDeck(BattleMode::FlagCapture));
}

TEST_F(PlayerDecksTest, CopyingAProfileDeckLogsEverySkip) {
    Client::Decks::DeckSlotModel empty, archer, again, ghost;
    archer.CardCode = "archer";
    archer.Amount = 2;
    again = archer;
    ghost.CardCode = "ghost";
    ghost.Amount = 1;
    // Each slot meets a different outcome: no code and too few copies, saved, a card that can't be
    // used, and a code already saved. The order matters, as the second archer is a repeat only
    // because the first was saved before it.
    decks->CopyDeck(BattleMode::FlagCapture, {&empty, &archer, &ghost, &again});
    ASSERT_EQ(logged.size(), 1u);
    // The whole report is one log call. The ghost and the repeated archer end up on the same last
    // line, with no line break between them.
    EXPECT_EQ(logged[0],
              "Try save deck:\nSkip: EmptyCode=True; LittleToSave=True;\nSave: Amount=2; Code=archer;\n"
              "Skip: CanUse=False isHidden=False; AlreadyExist=True\n");
    EXPECT_TRUE(decks->HasSavedDeck(BattleMode::FlagCapture));
}

TEST_F(PlayerDecksTest, NextAvailableModeWrapsAroundAndStaysWhenNoneIs) {
    // The starting mode is itself not in the available list, so the step must work from a mode
    // that could not be chosen.
    decks->CurrentBattleMode = BattleMode::AutoBattle;
    decks->GoToNextAvailableBattleMode();
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::FlagCapture);
    decks->GoToNextAvailableBattleMode();
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::EndlessDeck);
    // With nothing available the search has to end by itself and leave the mode as it was.
    modes.available.clear();
    decks->GoToNextAvailableBattleMode();
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::EndlessDeck);
}

}  // namespace
}  // namespace Halvrek::Testing::PlayerDecksCases
