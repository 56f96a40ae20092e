// Random chests: new-card slots, several chests in turn, split slots.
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

TEST(RandomChestTest, ANewCardSlotOfAnUnownedRarityIsNewEvenWhenItsRollFails) {
    World w(ChestWorldSettings());
    auto chest = EmptyRandomChest("rc");
    chest._cardsPerArena = std::vector<int32_t>{1};
    chest._maxNewCards = 1;
    chest._newCardMultiplierPerArena = std::vector<int32_t>{2};
    chest._newCardRarityFactors = RarityList({{Rarity::Common, 10}});
    AddChest(w, chest);
    MetaRandom replica = w.Generator();
    Open(w, "rc");
    (void)replica.Next(0, 0);
    (void)replica.Next(0, Accuracy);  // the new-card roll is drawn either way
    const int32_t pick = replica.Next(0, 2);  // a locked common card: c1 or c2
    EXPECT_EQ(w.Generator(), replica);
    EXPECT_EQ(Fine(w, FineType::NewCard, 0), 10 - 2) << "grows by F - M";
    EXPECT_EQ(StandInCalls(), std::vector<std::string>{std::string("AddCopiesCard(") + (pick == 0 ? "c1" : "c2") + ", 1)"});
}

TEST(RandomChestTest, ThreeChestsDrawInTurnAndTwoRunsAgree) {
    // Each chest draws, in turn: its gold in [10, 20), the rare copy roll, one card pick per slot,
    // then the Celt rune roll (and, on a hit, the rune amount). With this seed: chest 1 misses the
    // copy (counter -5) and the rune; chest 2 hits the copy (any roll but 0 after a miss, counter
    // back to 0) and misses the rune (N = 2); chest 3 hits both (rune N = 1), 3 runes of the
    // [1, 4) amount range, amount counter 4 + 1 - 2 * 3 = -1.
    auto run = [] {
        World w(ChestWorldSettings());
        Own(w, {"c1", "r1"});
        auto chest = CopyChest();
        chest._runeTypes->push_back(RuneEntry(RuneType::Celt, 3, {4, 6}));
        chest._maxRuneSlots = 2;
        AddChest(w, chest);
        ChestNotices n(w);
        MetaRandom replica = w.Generator();
        Open(w, "rc", 3);
        int32_t copyFine = 0;
        int32_t dropFine = 0;
        int32_t gold = 0;
        std::vector<int32_t> draws;
        for (int chest = 0; chest < 3; ++chest) {
            gold += replica.Next(10, 20);
            const int32_t copyN = 10 + copyFine;
            const bool copyHit = replica.Next(0, Accuracy) > Accuracy - 5 * Accuracy / copyN;
            copyFine = copyFine - 5 + (copyHit ? 10 : 0);
            for (int pick = 0; pick < (copyHit ? 2 : 1); ++pick) (void)replica.Next(0, 1);
            const int32_t runeN = 3 + dropFine;
            const bool runeHit = replica.Next(0, Accuracy) > Accuracy - (runeN > 0 ? Accuracy / runeN : Accuracy);
            dropFine = dropFine - 1 + (runeHit ? 3 : 0);
            if (runeHit) draws.push_back(replica.Next(1, 4));
            draws.push_back(copyHit ? 1 : 0);
            draws.push_back(runeHit ? 1 : 0);
        }
        EXPECT_EQ(w.Generator(), replica) << "the draws above, in this order, and no others";
        EXPECT_EQ(draws, (std::vector<int32_t>{0, 0, 1, 0, 3, 1, 1}));
        EXPECT_EQ(n.applied, (std::vector<std::string>{"applied 8: [1 rc 3/c1/5 2/null/16]",
                                                      "applied 8: [1 rc 3/r1/1 3/c1/4 2/null/12]",
                                                      "applied 8: [1 rc 3/r1/1 3/c1/4 14/Celt/3 2/null/19]"}));
        EXPECT_EQ(gold, 16 + 12 + 19);
        EXPECT_EQ(w.model.gameResources->Gold->Value, 47);
        EXPECT_EQ(w.model.gameResources->GetRunes(RuneType::Celt), 3);
        EXPECT_EQ(Fine(w, FineType::CopyCard, 1), 5);
        EXPECT_EQ(Fine(w, FineType::RuneDrop, 7), 0);
        EXPECT_EQ(Fine(w, FineType::RuneAmount, 7), -1);
        return std::pair{w.Hash(), n.applied};
    };
    EXPECT_EQ(run(), run());
}

TEST(RandomChestTest, SplitSlotsComeBackHighestRarityFirstWithEveryCopyKept) {
    GameSettings settings = ChestWorldSettings();
    (*settings.TrophyRoadSettings->Arenas)[0]->AvailableCards = std::vector<NullableString>{"c1", "c2", "r1", "r2"};
    World w(std::move(settings));
    Own(w, {"c1", "c2", "r1", "r2"});
    auto chest = EmptyRandomChest("rc");
    chest._cardsPerArena = std::vector<int32_t>{10};
    chest._copyCardRarityFactors = RarityList({{Rarity::Rare, 2}});  // 10 / 2: five rare copies, no trial
    chest._uniqueCards = 4;
    chest._uniqueCardsByRarity = RarityList({{Rarity::Common, 2}, {Rarity::Rare, 2}});
    AddChest(w, chest);
    MetaRandom replica = w.Generator();
    Open(w, "rc");
    // gold; two weighted extra slots; three spreading pairs per rarity; four card picks.
    for (int i = 0; i < 1 + 2 + 12 + 4; ++i) (void)replica.Next(0, 1);
    EXPECT_EQ(w.Generator(), replica);

    const auto& calls = StandInCalls();
    ASSERT_EQ(calls.size(), 4u);
    auto amount = [](const std::string& call) { return std::stoi(call.substr(call.find(", ") + 2)); };
    EXPECT_EQ(calls[0].substr(0, 15), "AddCopiesCard(r");
    EXPECT_EQ(calls[1].substr(0, 15), "AddCopiesCard(r");
    EXPECT_EQ(calls[2].substr(0, 15), "AddCopiesCard(c");
    EXPECT_EQ(calls[3].substr(0, 15), "AddCopiesCard(c");
    EXPECT_NE(calls[0], calls[1]);
    EXPECT_EQ(amount(calls[0]) + amount(calls[1]), 5);
    EXPECT_EQ(amount(calls[2]) + amount(calls[3]), 5);
    for (const auto& c : calls) EXPECT_GE(amount(c), 1) << c;
}
