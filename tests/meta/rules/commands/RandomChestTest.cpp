// Random chests: copy trials and rune drops (slot limits and copies spread over cards are in
// RandomChestSlotsTest.cpp; new cards, several chests and split slots in RandomChestRunsTest.cpp;
// chests that cannot be opened in RandomChestFailuresTest.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "meta/model/chests/ChestsModel.h"
#include "meta/rules/commands/chests/OpenBattleRewardChestCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/ChestFixture.h"
#include "tests/meta/rules/commands/RandomChestOpening.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands;
using namespace Halvrek::SharedLogic::RulesTesting;

TEST(RandomChestTest, ACopyTrialOfFiveInTenSucceedsAboveHalfAndMovesItsCounter) {
    for (const int32_t fine : {0, -5}) {
        World w(ChestWorldSettings());
        Own(w, {"c1", "r1"});
        AddChest(w, CopyChest());
        w.model.chestsModel->SetFine("rc", FineType::CopyCard, 1, fine);
        ChestNotices n(w);
        MetaRandom replica = w.Generator();
        Open(w, "rc");

        // Draws: gold, the rare copy roll; then one card pick per slot.
        const int32_t gold = replica.Next(10, 20);
        const int32_t roll = replica.Next(0, Accuracy);
        // N = 10 + fine; c = 5,000,000 / N.
        const int32_t c = 5 * Accuracy / (10 + fine);
        const bool hit = roll > Accuracy - c;
        if (fine == -5) {
            EXPECT_EQ(c, Accuracy) << "after a miss any roll but 0 succeeds";
        }
        EXPECT_EQ(Fine(w, FineType::CopyCard, 1), fine - 5 + (hit ? 10 : 0));
        std::string cards;
        if (hit) {
            (void)replica.Next(0, 1);
            (void)replica.Next(0, 1);
            cards = " 3/r1/1 3/c1/4";
        } else {
            (void)replica.Next(0, 1);
            cards = " 3/c1/5";
        }
        EXPECT_EQ(w.Generator(), replica) << "fine " << fine;
        EXPECT_EQ(n.applied, std::vector<std::string>{"applied 8: [1 rc" + cards + " 2/null/" + std::to_string(gold) + "]"});
        EXPECT_EQ(w.model.gameResources->Gold->Value, gold);
        EXPECT_EQ(n.sources, std::vector<int>{4});
    }
}

TEST(RandomChestTest, RuneDropsAndAmountsFollowTheirCounters) {
    // P = 4: success above 750,000; the drop counter goes to fine - 1 (+4 on success). v = 3: the
    // amount is drawn from [1, 3 + fine / 2) and its counter becomes v + fine + 1 - 2b.
    World w(ChestWorldSettings());
    auto chest = EmptyRandomChest("rc");
    chest._maxRuneSlots = 1;
    chest._runeTypes->push_back(RuneEntry(RuneType::Celt, 4, {3}));
    AddChest(w, chest);
    MetaRandom replica = w.Generator();
    int32_t dropFine = 0, amountFine = 0, runes = 0;
    bool sawHit = false, sawMiss = false;
    for (int i = 0; i < 12; ++i) {
        Open(w, "rc");
        (void)replica.Next(0, 0);  // gold in [0, 0)
        const int32_t n = 4 + dropFine;
        const int32_t c = n > 0 ? Accuracy / n : Accuracy;
        const bool hit = replica.Next(0, Accuracy) > Accuracy - c;
        dropFine = dropFine - 1 + (hit ? 4 : 0);
        if (hit) {
            const int32_t b = replica.Next(1, 3 + amountFine / 2);
            EXPECT_TRUE(b == 1 || b == 2);
            amountFine = 3 + amountFine + 1 - 2 * b;
            runes += b;
        }
        (hit ? sawHit : sawMiss) = true;
        EXPECT_EQ(Fine(w, FineType::RuneDrop, 7), dropFine) << i;
        EXPECT_EQ(Fine(w, FineType::RuneAmount, 7), amountFine) << i;
        EXPECT_GE(dropFine, -4) << "after three misses (N = 1) any roll but 0 hits";
    }
    EXPECT_TRUE(sawHit && sawMiss) << "the seed should show both outcomes";
    EXPECT_EQ(w.model.gameResources->GetRunes(RuneType::Celt), runes);
    EXPECT_EQ(w.Generator(), replica);
}
