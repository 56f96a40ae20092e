// Random chests that cannot be opened: counters, generator and won battle chests stay as they were.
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

// Every case takes a working chest, breaks one thing in it and tries to open it through a reward.
// Draws and counter writes made before the failure must be undone, so both are compared with their
// state before the run.
TEST(RandomChestTest, AChestThatCannotBeOpenedLeavesCountersAndGeneratorAlone) {
    struct Case {
        const char* what;
        std::function<void(GameSettingsModels::RandomChestSettings&)> spoil;
    };
    // CopyChest sets a gold range of [10, 20), so a minimum of 30 lies above its maximum.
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
        // Only this case empties the card lists, and it must do so before the settings are moved
        // into the world.
        if (std::string(c.what) == "nation rune without cards")
            for (auto& a : *settings.TrophyRoadSettings->Arenas) a->AvailableCards = std::vector<NullableString>{};
        World w(std::move(settings));
        auto chest = CopyChest();
        c.spoil(chest);
        AddChest(w, chest);
        // Type 6 is Rome's drop counter. For the rune case N = 1 - 5 = -4, and at or below 0 any
        // roll but 0 hits, so the run gets as far as the nation draw.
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

// The won chest is held as a code in battleVariants. A failed opening must leave that code in
// place, or the player would lose the chest without getting its contents.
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
