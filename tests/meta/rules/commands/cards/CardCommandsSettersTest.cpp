// Card commands: unlocking every card, commander experience and the small setters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/cards/AddCopiesCardCommand.h"
#include "meta/rules/commands/cards/AddExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/AddExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/BuyGradeCardCommand.h"
#include "meta/rules/commands/cards/BuyGradePerkCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/cards/SetRecentlyReceivedCardCommand.h"
#include "meta/rules/commands/cards/SetViewedCardCommand.h"
#include "meta/rules/commands/cards/UnlockAllCardsCommand.h"
#include "meta/rules/commands/nations/CheckStateNationsMetaCommand.h"
#include "tests/meta/rules/commands/cards/CardCommandsKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards;
namespace Commanders = Halvrek::SharedLogic::MetaModels::Commands::Commanders;

// One target grade is used for the whole collection except with StartGrade, where each rarity
// supplies its own: 1 for archer, 0 for knight. The target of 2 comes from the last perk rarity,
// so archer stops there too, short of the grade 3 at which its own first slot opens.
TEST(CardCommandsTest, UnlockAllSetsEveryCardWithSettingsToTheChosenGrade) {
    struct Case {
        UnlockCardType type;
        int32_t archerGrade, knightGrade;
        // One element per open slot, holding its perk grade. Knight at grade 2 passes both Rare
        // thresholds, 1 and 2, so it has two slots: at 0 when merely available, at 3 when raised
        // to the last perk grade.
        std::vector<int32_t> archerSlots, knightSlots;
    };
    // The last perk rarity (Rare) opens its last slot at grade 2; Common perks end at grade 2,
    // Rare at grade 3.
    const Case cases[] = {
        {UnlockCardType::StartGrade, 1, 0, {}, {}},
        {UnlockCardType::AllPerksAvailable, 2, 2, {}, {0, 0}},
        {UnlockCardType::AllPerksLastGrade, 2, 2, {}, {3, 3}},
    };
    for (const auto& c : cases) {
        CardRun run;
        run.CardOf("archer").Copies = 7;
        run.CardOf("archer").Experience = 9;
        // A slot that archer's grade does not justify. It has to be gone afterwards, which shows
        // that old slots are dropped and not merely added to.
        run.CardOf("archer").PerkSlots = std::vector<int32_t>{2};
        // A card outside the catalogue, put into the collection by hand because the check creates
        // models from the settings.
        CardModel ghost;
        ghost.Code = "ghost";
        ghost.Grade = -1;
        run.model.collection->Cards->emplace_back(ghost);
        run.Run<UnlockAllCardsCommand>(c.type);
        EXPECT_EQ(run.CardOf("archer").Grade, c.archerGrade);
        EXPECT_EQ(run.CardOf("knight").Grade, c.knightGrade);
        EXPECT_EQ(run.Slots("archer"), c.archerSlots) << "slots removed, then reopened by the grade";
        EXPECT_EQ(run.Slots("knight"), c.knightSlots);
        EXPECT_FALSE(run.CardOf("knight").IsNew);
        EXPECT_TRUE(run.CardOf("knight").RecentlyReceived);
        // Copies and experience survive the unlock; the grade, slots and flags are what it
        // rewrites.
        EXPECT_EQ(run.CardOf("archer").Copies, 7);
        EXPECT_EQ(run.CardOf("archer").Experience, 9);
        EXPECT_EQ(run.CardOf("ghost").Grade, -1) << "a card without settings is left alone";
    }
}

// The commander is found in steps: the selected battle mode picks the deck set, its SelectedDeck
// picks the deck, and the code in that deck's commander slot picks the card. The test first
// completes the chain, then breaks it at two different steps.
TEST(CardCommandsTest, CommanderExperienceGoesToTheSelectedDecksCommander) {
    CardRun run;
    Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSetModel set;
    // Has to equal the SelectedBattleModeId set below, or the deck set is not found.
    set.BattleModeId = 2;
    // A zero-based index into Decks, so the commander goes into the second deck and the other
    // three stay without one.
    set.SelectedDeck = 1;
    set.Decks.emplace();
    for (int i = 0; i < 4; ++i)
        set.Decks->emplace_back(Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckModel(1));
    (*set.Decks)[1]->CommanderSlot->Code = "caesar";
    run.model.deckSets->DeckSets->emplace_back(set);
    run.model.battleVariants->SelectedBattleModeId = 2;

    const auto t = run.Run<Commanders::AddExperienceCommanderMetaCommand>(40);
    EXPECT_EQ(run.CardOf("caesar").Experience, 40);
    EXPECT_EQ(t->GetCommandType(),
              "Halvrek.SharedLogic.MetaModels.Commands.Commanders.AddExperienceCommanderMetaCommand");

    run.model.battleVariants->SelectedBattleModeId = 0;
    // Taken after the selection is edited, so that a difference can come from the command alone.
    std::string hash = run.Hash();
    run.Run<Commanders::AddExperienceCommanderMetaCommand>(40);
    EXPECT_EQ(run.Hash(), hash) << "no deck set for the selected mode";

    // Restores the matching mode, so that this time the empty commander slot of deck 0 is what
    // stops the command.
    run.model.battleVariants->SelectedBattleModeId = 2;
    (*run.model.deckSets->DeckSets)[0]->SelectedDeck = 0;
    hash = run.Hash();
    run.Run<Commanders::AddExperienceCommanderMetaCommand>(40);
    EXPECT_EQ(run.Hash(), hash) << "no commander in the selected deck";
}

// Each setter is checked on a member it should change and, for the first flag, on its neighbour,
// which must stay as it was. Knight is still locked here, so these commands do not need an owned
// card.
TEST(CardCommandsTest, SmallCommandsSetOneMemberAndIgnoreUnknownCodes) {
    CardRun run;
    CardModel& knight = run.CardOf("knight");
    // Both flags are raised by hand, since the check leaves them false and clearing them would
    // otherwise prove nothing.
    knight.IsNew = true;
    knight.RecentlyReceived = true;
    run.Run<SetRecentlyReceivedCardCommand>("knight");
    EXPECT_FALSE(knight.RecentlyReceived);
    EXPECT_TRUE(knight.IsNew);
    run.Run<SetViewedCardCommand>("knight");
    EXPECT_FALSE(knight.IsNew);
    run.Run<CheatSetExperienceCardMetaCommand>("knight", 77);
    EXPECT_EQ(knight.Experience, 77);
    run.Run<Commanders::CheatSetExperienceCommanderMetaCommand>("caesar", 12);
    EXPECT_EQ(run.CardOf("caesar").Experience, 12);
    EXPECT_EQ(run.queuedCount, 0u) << "no notification";

    // One hash covers all six calls below: an unknown code must neither throw nor add a card.
    const std::string hash = run.Hash();
    run.Run<SetRecentlyReceivedCardCommand>("nobody");
    run.Run<SetViewedCardCommand>("nobody");
    run.Run<CheatSetExperienceCardMetaCommand>("nobody", 1);
    run.Run<CheatSetGradeCardMetaCommand>("nobody", 1);
    run.Run<Commanders::CheatSetExperienceCommanderMetaCommand>("nobody", 1);
    run.Run<Commanders::CheatSetGradeCommanderMetaCommand>("nobody", 1);
    EXPECT_EQ(run.Hash(), hash);
}
