// Adding cards to a deck and replacing one, under the copy limit and the cost budget.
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

// Covers adds without a card to replace. A request is first cut to the copy limit and then has to
// fit the remaining budget as a whole; a request that does not fit is refused, not reduced to what
// would fit.
TEST(DeckCommandsTest, AddingCopiesFollowsTheCopyLimitAndTheCostBudget) {
    struct Case {
        const char* what;
        // Written straight into the slots, so a case may start from a deck the rules would refuse,
        // such as 3 + 3 knights and 3 archers at cost 39. An empty code with 0 copies is a free
        // slot.
        Slots before;
        const char* code;
        // Copies asked for, which may exceed the limit: 5 archers become 3, costing 9 of the 25
        // left beside one knight.
        int32_t amount;
        // The two cost failures differ. FailMaxCost means the budget is already used up, as at
        // cost 33 of 30; FailExceedCost means some is left but too little, as with 6 left and 8
        // needed.
        AddCardResultType result;
        // Equal to the slots before in the failing cases, which the loop uses to pick the hash
        // check.
        Slots after;
    };
    // Costs: archer 3, spear 4, knight 5, caesar 0. Copy limit 3, budget 30.
    const Case cases[] = {
        {"deck cost 24: budget 6 left, 2 copies of cost 4 need 8",
         {{"spear", 1}, {"knight", 3}, {"knight", 1}},
         "spear",
         2,
         AddCardResultType::FailExceedCost,
         {{"spear", 1}, {"knight", 3}, {"knight", 1}}},
        {"one copy fits",
         {{"spear", 1}, {"knight", 3}, {"knight", 1}},
         "spear",
         1,
         AddCardResultType::SuccessAddCopy,
         {{"spear", 2}, {"knight", 3}, {"knight", 1}}},
        {"5 asked, 3 allowed, into a free slot",
         {{"knight", 1}, {"", 0}, {"", 0}},
         "archer",
         5,
         AddCardResultType::SuccessFreeSlot,
         {{"knight", 1}, {"archer", 3}, {"", 0}}},
        {"a slot at the limit answers before the cost",
         {{"knight", 3}, {"knight", 3}, {"archer", 3}},
         "archer",
         1,
         AddCardResultType::FailMaxCopies,
         {{"knight", 3}, {"knight", 3}, {"archer", 3}}},
        {"budget used up",
         {{"knight", 3}, {"knight", 3}, {"archer", 1}},
         "archer",
         1,
         AddCardResultType::FailMaxCost,
         {{"knight", 3}, {"knight", 3}, {"archer", 1}}},
        {"no slot and nothing to replace",
         {{"knight", 1}, {"knight", 1}, {"caesar", 1}},
         "archer",
         1,
         AddCardResultType::FailNoSlots,
         {{"knight", 1}, {"knight", 1}, {"caesar", 1}}},
        {"a locked card",
         {{"", 0}, {"", 0}, {"", 0}},
         "horse",
         1,
         AddCardResultType::FailOther,
         {{"", 0}, {"", 0}, {"", 0}}},
        {"an unknown card",
         {{"", 0}, {"", 0}, {"", 0}},
         "nobody",
         1,
         AddCardResultType::FailOther,
         {{"", 0}, {"", 0}, {"", 0}}},
    };
    for (const auto& c : cases) {
        // A fresh run per case keeps one case's deck from changing the next one's budget.
        DeckRun run;
        run.Fill(1, c.before);
        // Taken after the fill, so that it covers the add alone.
        const std::string hash = run.Hash();
        EXPECT_EQ(run.Add(1, c.code, c.amount), c.result) << c.what;
        EXPECT_EQ(run.Slots(1), c.after) << c.what;
        // An add that leaves the slots alone must leave the rest of the hashed model alone too.
        if (c.before == c.after) {
            EXPECT_EQ(run.Hash(), hash) << c.what;
        }
    }
}

// The budget test uses the difference between the new cost and the cost of the slot given up. A
// swap that lowers the cost passes even in a deck over budget: two knights out and three archers
// in takes 40 down to 39.
TEST(DeckCommandsTest, ReplacingTakesTheSlotOfTheCardToReplaceWithinTheBudget) {
    struct Case {
        const char* what;
        Slots before;
        int32_t amount;
        // Code of the card that gives up its slot. When several slots hold it, the first one is
        // taken and the others keep their copies.
        const char* replace;
        AddCardResultType result;
        Slots after;
    };
    // Replacing knight (cost 5) by archer (cost 3).
    const Case cases[] = {
        {"5 x 2 out, 3 x 3 in needs -1: always",
         {{"knight", 2}, {"knight", 3}, {"knight", 3}},
         3,
         "knight",
         AddCardResultType::SuccessReplace,
         {{"archer", 3}, {"knight", 3}, {"knight", 3}}},
        {"needs 9 - 5 = 4 with 5 left",
         {{"knight", 1}, {"knight", 3}, {"caesar", 1}},
         3,
         "knight",
         AddCardResultType::SuccessReplace,
         {{"archer", 3}, {"knight", 3}, {"caesar", 1}}},
        {"needs 4 with 0 left",
         {{"knight", 1}, {"knight", 3}, {"knight", 3}},
         5,
         "knight",
         AddCardResultType::FailMaxCost,
         {{"knight", 1}, {"knight", 3}, {"knight", 3}}},
        {"needs 9 - 0 with 5 left",
         {{"caesar", 1}, {"knight", 3}, {"knight", 2}},
         3,
         "caesar",
         AddCardResultType::FailExceedCost,
         {{"caesar", 1}, {"knight", 3}, {"knight", 2}}},
        {"the card to replace is not in the deck",
         {{"knight", 1}, {"knight", 1}, {"knight", 1}},
         1,
         "caesar",
         AddCardResultType::FailNoSlots,
         {{"knight", 1}, {"knight", 1}, {"knight", 1}}},
    };
    for (const auto& c : cases) {
        DeckRun run;
        run.Fill(2, c.before);
        // The new card is an archer throughout, so three copies cost 9 and the cases vary what
        // that cost is set against.
        EXPECT_EQ(run.Add(2, "archer", c.amount, c.replace), c.result) << c.what;
        EXPECT_EQ(run.Slots(2), c.after) << c.what;
    }
}
