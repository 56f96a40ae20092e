// Random chests: copy trials, rune drops and slot limits, copies spread over cards (several chests,
// unopenable chests and split slots are in RandomChestRunsTest.cpp).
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
using MetaModels::Chests::FineType;
using MetaModels::ResourceModel::RuneType;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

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

TEST(RandomChestTest, TheRuneSlotLimitStopsAfterTheFirstHitAndRomeStandsForANation) {
    World w(ChestWorldSettings());
    auto chest = EmptyRandomChest("rc");
    chest._maxRuneSlots = 1;
    // N = 1 + fine; with fines preset below 0 every roll but 0 succeeds.
    chest._runeTypes->push_back(RuneEntry(RuneType::Rome, 1, {1}));
    chest._runeTypes->push_back(RuneEntry(RuneType::Epic, 1, {1}));
    chest._runeTypes->push_back(RuneEntry(RuneType::Hero, 1, {1}));
    AddChest(w, chest);
    ChestNotices n(w);
    MetaRandom replica = w.Generator();
    Open(w, "rc");
    (void)replica.Next(0, 0);
    const int32_t roll = replica.Next(0, Accuracy);
    ASSERT_GT(roll, 0);
    (void)replica.Next(1, 1);  // amount from [1, 1 + 0)
    // Nation draw over c1 c2 r1 e1, never the last: c1 Rome, c2 Celt, r1 China.
    const int32_t i = replica.Next(0, 3);
    const char* nations[] = {"Rome", "Celt", "China"};
    EXPECT_EQ(w.Generator(), replica);
    EXPECT_EQ(n.applied, std::vector<std::string>{std::string("applied 8: [1 rc 14/") + nations[i] + "/1 2/null/0]"});
    EXPECT_EQ(Fine(w, FineType::RuneDrop, 6), 0) << "hit: 0 - 1 + 1";
    EXPECT_EQ(w.model.chestsModel->ChestFines->at(0)->FineTypeGroups->at(0)->Fines->size(), 1u)
        << "the later entries were never rolled";
}

TEST(RandomChestTest, TwelveCopiesSpreadOverThreeDistinctCards) {
    GameSettings settings = ChestWorldSettings();
    (*settings.TrophyRoadSettings->Arenas)[0]->AvailableCards = std::vector<NullableString>{"c1", "c2", "x1"};
    Source::GameSettings::CardsSettings::CardSettings x1;
    x1.Code = "x1";
    settings.CardsSettings->Cards->emplace_back(x1);
    World w(std::move(settings));
    Own(w, {"c1", "c2", "x1"});
    auto chest = EmptyRandomChest("rc");
    chest._cardsPerArena = std::vector<int32_t>{12};
    chest._uniqueCards = 3;
    chest._uniqueCardsByRarity = RarityList({{Rarity::Common, 3}});
    AddChest(w, chest);
    MetaRandom replica = w.Generator();
    Open(w, "rc");

    (void)replica.Next(0, 0);                   // gold
    (void)replica.Next(0, 11);                  // two weighted extra slots: weights 11, then 10
    (void)replica.Next(0, 10);
    std::vector<int32_t> amounts{1, 1, 1};      // each new slot takes one copy, nine are spread
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(replica.Next(1, 1), 1);
        amounts[static_cast<size_t>(replica.Next(0, 3))] += 1;
    }
    std::vector<std::string> pool{"c1", "c2", "x1"}, codes;
    for (int k = 3; k >= 1; --k) {
        const auto at = static_cast<size_t>(replica.Next(0, k));
        codes.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<ptrdiff_t>(at));
    }
    EXPECT_EQ(w.Generator(), replica);
    std::vector<std::string> expected;
    for (size_t k = 0; k < 3; ++k) expected.push_back("AddCopiesCard(" + codes[k] + ", " + std::to_string(amounts[k]) + ")");
    EXPECT_EQ(StandInCalls(), expected);
}
