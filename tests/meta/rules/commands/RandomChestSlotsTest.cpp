// Random chests: the rune slot limit, and copies spread over distinct cards.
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

// Three rune entries compete for one slot. The first hit takes it, and the notice must carry the
// nation drawn from the arena's cards, which can differ from the entry's own Rome.
TEST(RandomChestTest, TheRuneSlotLimitStopsAfterTheFirstHitAndRomeStandsForANation) {
    World w(ChestWorldSettings());
    auto chest = EmptyRandomChest("rc");
    chest._maxRuneSlots = 1;
    // N = 1 + fine; with fines preset below 0 every roll but 0 succeeds.
    chest._runeTypes->push_back(RuneEntry(RuneType::Rome, 1, {1}));
    // These two entries would hit just as easily as the first, so only the slot limit can keep
    // them out of the result.
    chest._runeTypes->push_back(RuneEntry(RuneType::Epic, 1, {1}));
    chest._runeTypes->push_back(RuneEntry(RuneType::Hero, 1, {1}));
    AddChest(w, chest);
    ChestNotices n(w);
    // Copied before the opening, so that it can repeat the same draws from the same starting
    // state. The ranges and their order below must match the command's exactly.
    MetaRandom replica = w.Generator();
    Open(w, "rc");
    (void)replica.Next(0, 0);
    const int32_t roll = replica.Next(0, Accuracy);
    // N is 1 here, so a hit needs a roll above 1,000,000 - 1,000,000 / 1 = 0. A roll of 0 would be
    // a miss, and the draws that follow would not apply.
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

// Twelve copies go to three slots of one rarity. The test replays slot weights, spreading and card
// picks on a copied generator, then builds the expected calls from those draws.
TEST(RandomChestTest, TwelveCopiesSpreadOverThreeDistinctCards) {
    GameSettings settings = ChestWorldSettings();
    (*settings.TrophyRoadSettings->Arenas)[0]->AvailableCards = std::vector<NullableString>{"c1", "c2", "x1"};
    // Only the code is set. The card has to count as Common by its default rarity, because all
    // three distinct slots asked for below are Common.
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
    // The total stays 12: three slots start with 1 each, and the loop hands out the other 9.
    std::vector<int32_t> amounts{1, 1, 1};      // each new slot takes one copy, nine are spread
    for (int k = 0; k < 9; ++k) {
        // The empty range [1, 1) yields its lower bound, so each step moves exactly one copy. The
        // second draw of the pair chooses the slot that gets it.
        EXPECT_EQ(replica.Next(1, 1), 1);
        amounts[static_cast<size_t>(replica.Next(0, 3))] += 1;
    }
    std::vector<std::string> pool{"c1", "c2", "x1"}, codes;
    // Cards are picked without repeats, so the range shrinks from 3 to 2 to 1. Erasing keeps the
    // order of the rest: after index 0 takes c1, index 0 means c2.
    for (int k = 3; k >= 1; --k) {
        const auto at = static_cast<size_t>(replica.Next(0, k));
        codes.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<ptrdiff_t>(at));
    }
    EXPECT_EQ(w.Generator(), replica);
    std::vector<std::string> expected;
    // Amounts belong to slots, not cards: the k-th card picked receives the k-th slot's copies.
    for (size_t k = 0; k < 3; ++k) expected.push_back("AddCopiesCard(" + codes[k] + ", " + std::to_string(amounts[k]) + ")");
    EXPECT_EQ(StandInCalls(), expected);
}
