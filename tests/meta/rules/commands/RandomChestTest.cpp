#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "meta/model/chests/ChestsModel.h"
#include "meta/rules/commands/chests/OpenBattleRewardChestCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/ChestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands;
using namespace Halvrek::SharedLogic::RulesTesting;
using MetaModels::Chests::FineType;
using MetaModels::ResourceModel::RuneType;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

namespace {

constexpr int32_t Accuracy = 1000000;

void Open(World& w, const char* code, int32_t count = 1) {
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, code, count), 8, RewardSource::Battle);
}
int32_t Fine(const World& w, FineType type, int32_t id) { return w.model.chestsModel->GetFine("rc", type, id); }

// T = 5 cards, one copy factor (Rare, 10), a gold range [10, 20): both a common and a rare card owned.
GameSettingsModels::RandomChestSettings CopyChest() {
    auto chest = EmptyRandomChest("rc");
    chest._cardsPerArena = std::vector<int32_t>{5};
    (*chest._goldPerArena)[0]->_min = 10;
    (*chest._goldPerArena)[0]->_max = 20;
    chest._copyCardRarityFactors = RarityList({{Rarity::Rare, 10}});
    return chest;
}

}  // namespace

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

TEST(RandomChestTest, AChestThatCannotBeOpenedLeavesCountersAndGeneratorAlone) {
    struct Case {
        const char* what;
        std::function<void(GameSettingsModels::RandomChestSettings&)> spoil;
    };
    const Case cases[] = {
        {"empty per-arena card list", [](auto& c) { c._cardsPerArena = std::vector<int32_t>{}; }},
        {"gold range upside down", [](auto& c) { (*c._goldPerArena)[0]->_min = 30; }},
        // The rune entry rolls (and writes its counter) before the nation draw over no cards fails.
        {"nation rune without cards", [](auto& c) {
             c._maxRuneSlots = 1;
             c._runeTypes->push_back(RuneEntry(RuneType::Rome, 1, {0}));
         }},
    };
    for (const auto& c : cases) {
        GameSettings settings = ChestWorldSettings();
        if (std::string(c.what) == "nation rune without cards")
            for (auto& a : *settings.TrophyRoadSettings->Arenas) a->AvailableCards = std::vector<NullableString>{};
        World w(std::move(settings));
        auto chest = CopyChest();
        c.spoil(chest);
        AddChest(w, chest);
        w.model.chestsModel->SetFine("rc", FineType::RuneDrop, 6, -5);
        const std::string before = w.Hash();
        const MetaRandom generator = w.Generator();
        ApplyRewardCommand command(BaseReward(RewardType::Chest, "rc", 1), 1, RewardSource::None);
        EXPECT_ANY_THROW(w.Run(command)) << c.what;
        EXPECT_EQ(w.Hash(), before) << c.what;
        EXPECT_EQ(w.Generator(), generator) << c.what;
        EXPECT_TRUE(StandInCalls().empty());
    }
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

TEST(RandomChestTest, ABattleChestThatFailsToOpenStaysWon) {
    World w(ChestWorldSettings());
    auto chest = CopyChest();
    chest._goldPerArena = std::vector<Box<GameSettingsModels::Range>>{};  // no gold range: cannot open
    AddChest(w, chest);
    w.model.battleVariants->RewardChest = "rc";
    const std::string before = w.Hash();
    Commands::Battle::OpenBattleRewardChestCommand command;
    EXPECT_THROW(w.Run(command), std::out_of_range);
    EXPECT_EQ(w.model.battleVariants->RewardChest, std::optional<std::string>("rc"));
    EXPECT_EQ(w.Hash(), before);
}
