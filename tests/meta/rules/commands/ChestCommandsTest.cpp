/*
 * Opens chests through the commands and checks the cards, gold and notices that result. The
 * chest-opening tests build a World from ChestWorldSettings, add chests to its settings and create
 * a ChestNotices before the commands run, since earlier notices would not be recorded. Card grants
 * are read as text from StandInCalls and gold from the model. Random draws are checked by
 * replaying them on a second generator in the same state. The remaining tests cover the list of
 * available cards and the shared command table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/chests/CheatOpenChestMetaCommand.h"
#include "meta/rules/commands/chests/ChestUtils.h"
#include "meta/rules/commands/chests/OpenBattleRewardChestCommand.h"
#include "meta/rules/commands/chests/OpenChestCommand.h"
#include "meta/rules/commands/chests/OpenStaticCardCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/ChestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands;
using namespace Halvrek::SharedLogic::RulesTesting;
using GameSettingsModels::ChestUtils;
using Source::GameSettings::CardsSettings::Rarity;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

TEST(ChestCommandsTest, AStaticChestGivesItsCardsThenItsGold) {
    World w(ChestWorldSettings());
    AddChest(w, StaticChest("fixed", 40, {{"knight", 3, true}, {"archer", 2, false}}));
    // With gold 0 the notice gets no gold entry at all, as "applied 6" below shows.
    AddChest(w, StaticChest("nogold", 0, {{"knight", 1, false}}));
    ChestNotices n(w);
    // The reward's value is the number of chests to open: 2 gives the cards of "fixed" twice and 2
    // * 40 = 80 gold. The 5 comes back as the id in the notices.
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, "fixed", 2), 5, RewardSource::Shop);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, "nogold", 1), 6, RewardSource::Shop);
    EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"AddCopiesCard(knight, 3)", "AddCopiesCard(archer, 2)",
                                                        "AddCopiesCard(knight, 3)", "AddCopiesCard(archer, 2)",
                                                        "AddCopiesCard(knight, 1)"}));
    EXPECT_EQ(w.model.gameResources->Gold->Value, 80);
    // Each entry reads type/code/amount: type 3 is a card, and type 2 is the gold, which has no
    // code and so prints "null".
    const std::string fixed = "applied 5: [1 fixed 3/knight/3 3/archer/2 2/null/40]";
    EXPECT_EQ(n.applied, (std::vector<std::string>{fixed, fixed, "applied 6: [1 nogold 3/knight/1]"}))
        << "one notice per chest; the chest reward itself adds none";
}

TEST(ChestCommandsTest, AStaticCardChestGivesNewCardsTheAmountOfTheirRarity) {
    World w(ChestWorldSettings());
    // For entries marked as new the given amount is ignored and the card's rarity decides: e1 is
    // epic and gets 2, l1 is legendary and gets 1. "unknown" is not among the cards and gets 50,
    // the common amount. r1 is not marked as new and keeps its 4.
    AddChest(w, StaticCardChest("cards", {{"e1", 7, true}, {"unknown", 7, true}, {"r1", 4, false}, {"l1", 9, true}}));
    ChestNotices n(w);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, "cards", 1), 1, RewardSource::None);
    EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"AddCopiesCard(e1, 2)", "AddCopiesCard(unknown, 50)",
                                                        "AddCopiesCard(r1, 4)", "AddCopiesCard(l1, 1)"}));
    // AddChest appends, so back() is the chest added above. Opening it changes w.settings itself,
    // so a second opening in this World would start from the changed amounts.
    const auto& entries = *w.settings.ChestSettings->chestSettings->back().As<GameSettingsModels::StaticCardSettings>()->_staticCardsData;
    EXPECT_EQ(entries[0]->_amount, 2) << "the amount is written back into the settings entry";
    EXPECT_EQ(entries[2]->_amount, 4);
    EXPECT_EQ(n.applied, std::vector<std::string>{"applied 1: [1 cards 3/e1/2 3/unknown/50 3/r1/4 3/l1/1]"});
    // The raw value 9 gives 1 as well, like Legendary and Hero.
    for (auto [r, amount] : {std::pair{Rarity::Common, 50}, {Rarity::Rare, 10}, {Rarity::Epic, 2},
                             {Rarity::Legendary, 1}, {Rarity::Hero, 1}, {static_cast<Rarity>(9), 1}})
        EXPECT_EQ(OpenStaticCardCommand::GetCardAmountByRarity(r), amount);
}

TEST(ChestCommandsTest, AWildChestDrawsDistinctCardsOfEachRarity) {
    World w(ChestWorldSettings());
    // Available at arena 0: c1 c2 r1 e1 (c1 twice once arena 1 is reached).
    AddChest(w, WildChest("wild", {{Rarity::Rare, 3}, {Rarity::Legendary, 1}, {Rarity::Common, 5}, {Rarity::Common, 6}}));
    ChestNotices n(w);
    // Copied before the command runs, so that replica can repeat the same draws from the same
    // starting state.
    MetaRandom replica = w.Generator();
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::RandomCardByRarity, "wild", 1), 2, RewardSource::None);

    // The upper bound is exclusive, so this can only yield 0. The call is still needed, because
    // the states of both generators are compared below.
    const int32_t rare = replica.Next(0, 1);  // r1 alone; no legendary card: no draw
    const std::vector<std::string> commons{"c1", "c2"};
    const int32_t first = replica.Next(0, 2);
    const std::string firstCode = commons[static_cast<size_t>(first)];
    // The second common entry cannot repeat the first card. If first is 0, c1 comes with 5 copies
    // and c2 with 6; if it is 1, the two swap.
    const std::string secondCode = commons[static_cast<size_t>(1 - first)];
    (void)replica.Next(0, 1);
    EXPECT_EQ(rare, 0);
    // Four entries make three draws, as the legendary one has no candidate. An extra or missing
    // draw would leave the generators in different states and shift later random results.
    EXPECT_EQ(w.Generator(), replica) << "one draw per entry that has candidates";
    EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"AddCopiesCard(r1, 3)", "AddCopiesCard(" + firstCode + ", 5)",
                                                        "AddCopiesCard(" + secondCode + ", 6)"}));
    EXPECT_EQ(n.applied, (std::vector<std::string>{
                             "applied 2: [1 wild 3/r1/3 3/" + firstCode + "/5 3/" + secondCode + "/6]",
                             "applied 2: [12 wild 12/wild/1]"}))
        << "the wild chest reports as a chest; a RandomCardByRarity reward adds its own notice";
}

TEST(ChestCommandsTest, NothingOpensForAMissingChestOrANonPositiveCount) {
    World w(ChestWorldSettings());
    AddChest(w, StaticChest("fixed", 40, {}));
    ChestNotices n(w);
    // Besides the notices, the hash is compared, so a change to the hashed state shows even when
    // no notice is raised.
    const std::string before = w.Hash();
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, "absent", 3), 1, RewardSource::None);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, "fixed", 0), 1, RewardSource::None);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Chest, "fixed", -2), 1, RewardSource::None);
    EXPECT_EQ(w.Hash(), before);
    EXPECT_TRUE(n.applied.empty());
}

TEST(ChestCommandsTest, TheBattleChestOpensOnceAndTheCheatOpensAsAConsolationPrize) {
    World w(ChestWorldSettings());
    AddChest(w, StaticChest("won", 25, {}));
    ChestNotices n(w);
    w.Run<Commands::Battle::OpenBattleRewardChestCommand>();
    EXPECT_TRUE(n.applied.empty()) << "no chest won";

    w.model.battleVariants->RewardChest = "won";
    w.Run<Commands::Battle::OpenBattleRewardChestCommand>();
    // The first run uses up the won chest, so this one finds nothing to open. The gold below is
    // therefore 25 from the battle and 25 from the cheat, 50 and not 75.
    w.Run<Commands::Battle::OpenBattleRewardChestCommand>();
    EXPECT_EQ(w.model.battleVariants->RewardChest, std::optional<std::string>(""));
    w.Run<Commands::Rewards::Chest::CheatOpenChestMetaCommand>(std::optional<std::string>("won"));
    EXPECT_EQ(w.model.gameResources->Gold->Value, 50);
    // Both commands report the id -1, so their notices are identical and only the reward source
    // tells them apart.
    EXPECT_EQ(n.applied, (std::vector<std::string>{"applied -1: [1 won 2/null/25]", "applied -1: [1 won 2/null/25]"}));
    EXPECT_EQ(n.sources, (std::vector<int>{4, 5})) << "Battle, then ConsolationPrize";
}

TEST(ChestCommandsTest, AvailableCardsRunFromTheFirstArenaToThePlayersArena) {
    World w(ChestWorldSettings());
    auto text = [&] {
        std::string s;
        for (const auto& c : ChestUtils::GetAvailableCards(w.model, w.settings)) s += c.value_or("null") + " ";
        return s;
    };
    EXPECT_EQ(text(), "c1 c2 r1 e1 ");
    // 150 trophies bring the player to the second arena, whose r2 and c1 follow the first arena's
    // cards in order.
    w.model.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = 150;
    EXPECT_EQ(text(), "c1 c2 r1 e1 r2 c1 ") << "duplicates kept";
    (*w.settings.TrophyRoadSettings->Arenas)[1]->Level = 5;
    // With level 5 on the second arena the call throws instead of returning a shortened list.
    EXPECT_THROW((void)ChestUtils::GetAvailableCards(w.model, w.settings), std::out_of_range);

    // A fresh World, because w now has a changed arena level and 150 trophies.
    World v(ChestWorldSettings());
    NullableString card;
    // Both start from the same seed. The failed legendary search must leave generator untouched,
    // or the common draw below would no longer match replica's first one.
    MetaRandom generator(World::Seed), replica(World::Seed);
    EXPECT_FALSE(ChestUtils::TryGetRandomCardFromCurrentArena(v.model, v.settings, generator, Rarity::Legendary, card));
    EXPECT_EQ(generator, replica) << "no candidate: no draw";
    EXPECT_TRUE(ChestUtils::TryGetRandomCardFromCurrentArena(v.model, v.settings, generator, Rarity::Common, card));
    EXPECT_EQ(card, (std::vector<std::string>{"c1", "c2"})[static_cast<size_t>(replica.Next(0, 2))]);
}


TEST(ChestCommandsTest, TheSharedTableListsTheRewardAndChestCommandsButNotTheChestKinds) {
    // Contains takes the short command name, without an assembly suffix.
    const auto& table = MetaModels::MetaCommandTable();
    for (std::string_view name : {ApplyRewardCommand::CommandTypeName, OpenChestCommand::CommandTypeName,
                                  Commands::Battle::OpenBattleRewardChestCommand::CommandTypeName,
                                  Commands::Rewards::Chest::CheatOpenChestMetaCommand::CommandTypeName,
                                  std::string_view("Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand"),
                                  std::string_view("Halvrek.SharedLogic.MetaModels.Commands.ApplyRuneRewardCommand")})
        EXPECT_TRUE(table.Contains(name)) << name;
    EXPECT_FALSE(table.Contains("Halvrek.SharedLogic.MetaModels.Commands.OpenRandomChestCommand"))
        << "made only by OpenChestCommand, with the settings record itself";
}
