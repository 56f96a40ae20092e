// Card commands: copies unlocking a locked card or adding to an owned one.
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

// The first copies unlock the card and are all kept: 3 are given and 3 remain. The copies notice
// comes before the unlock notice, so a listener to the first one must not count on having heard of
// the unlock.
TEST(CardCommandsTest, CopiesUnlockALockedCardAndOnlyAddToAnOwnedOne) {
    CardRun run;
    CardLog log;
    log.Watch(run.CardOf("horse"));
    run.Run<AddCopiesCardCommand>("horse", 3);
    CardModel& horse = run.CardOf("horse");
    EXPECT_EQ(horse.Copies, 3);
    EXPECT_EQ(horse.Grade, 1) << "the Common start grade";
    EXPECT_TRUE(horse.IsNew);
    EXPECT_TRUE(horse.RecentlyReceived);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"copies 3", "unlocked horse"}));

    log.lines.clear();
    // Lowered by hand, so that a second unlock would show up by raising it again.
    horse.IsNew = false;
    run.Run<AddCopiesCardCommand>("horse", 2);
    EXPECT_EQ(horse.Copies, 5);
    EXPECT_EQ(horse.Grade, 1);
    EXPECT_FALSE(horse.IsNew);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"copies 5"}));

    // An unknown code must not create a card.
    const std::string hash = run.Hash();
    run.Run<AddCopiesCardCommand>("nobody", 2);
    EXPECT_EQ(run.Hash(), hash);
}

// Missing settings do not block an unlock: with no start grade to read, the card becomes owned at
// grade 0 instead of staying at -1.
TEST(CardCommandsTest, CopiesUnlockAtGradeZeroWithoutRarityOrCardSettings) {
    CardRun run;
    // Removed only after CardRun's check has built the collection, so the knight model already
    // exists.
    run.settings.CardsMetaSettings = nullptr;
    run.Run<AddCopiesCardCommand>("knight", 1);
    EXPECT_EQ(run.CardOf("knight").Grade, 0);

    CardModel ghost;
    // Placed in the collection directly, because the check adds cards from the catalogue and this
    // code is not in it.
    ghost.Code = "ghost";
    ghost.Grade = -1;
    run.model.collection->Cards->emplace_back(ghost);
    run.Run<AddCopiesCardCommand>("ghost", 1);
    EXPECT_EQ(run.CardOf("ghost").Grade, 0) << "unlocked; no perk rules to open slots by";
    EXPECT_TRUE(run.CardOf("ghost").PerkSlots->empty());
}
