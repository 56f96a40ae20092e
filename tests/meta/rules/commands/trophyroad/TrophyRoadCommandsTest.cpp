/*
 * Drives the trophy road commands over a small hand-made road and checks what they pay, open and
 * record. RoadSettings builds the arenas, rewards and season that the expected numbers come from,
 * and RoadRun subscribes to the road's events and writes them as short text lines. Tests run
 * commands and compare that log, the trigger ids and the model fields. Where a command must change
 * nothing or must throw, they compare the model's hash before and after. Arenas are addressed by
 * index in both the settings and the model, so the two lists have to keep the same shape.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/trophyroad/AddRewardForBattleTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/AddTrophiesCommand.h"
#include "meta/rules/commands/trophyroad/ChangeEndlessRewardsIndexCommand.h"
#include "meta/rules/commands/trophyroad/CheckTrophyRoadArenaAndRewardUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueRewardForArenaUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadEndlessRewardCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadRewardCommand.h"
#include "meta/rules/commands/trophyroad/MigrateTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/ShowArenaCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Commands::TrophyRoad;
using Halvrek::SharedLogic::GameSettingsModels::BattleVariantRewardType;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
using Halvrek::SharedLogic::Source::RewardData::BaseReward;
using Halvrek::SharedLogic::Source::RewardData::RewardType;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;

namespace {

const DateTime T0(2026, 5, 1, 12, 0, 0);

// Arena 0 from 0 trophies (gold 10..20; rewards at 30: 50 gold, at 60: the "desert" map), arena 1
// from 100 (gold 20..40; 5 gems for reaching it; a reward at 150: 2 gems), arena 2 from 300 (gold
// 30..50, no rewards). Endless rewards: gold 70, 3 gems. FlagCapture pays Default, WinPoints a rune
// chest.
GameSettingsModels::GameSettings RoadSettings() {
    auto settings = Testing::NewPlayerSettings();
    GameSettingsModels::TrophyRoadSettings road;
    road.TrophyRoadVersion = 2;
    road.Arenas.emplace();
    // Appends an arena and hands back a reference to the stored one, so rewards can be added
    // afterwards. Below, each reference is used up before the next arena is appended; keep that
    // order, so that growth of the list can't matter.
    auto arena = [&](int32_t level, int32_t min, int32_t goldMin, int32_t goldMax) -> GameSettingsModels::ArenaSettings& {
        GameSettingsModels::ArenaSettings a;
        a.Level = level;
        a.MinTrophies = min;
        a.GoldRewardMin = goldMin;
        a.GoldRewardMax = goldMax;
        // The reward for reaching an arena follows from its level: 0 gems for arena 0, 5 for arena
        // 1 and 10 for arena 2.
        a.RewardForArenaUnlock = BaseReward(RewardType::Gem, "gems", 5 * level);
        // Creates an empty list, so that even arena 2 has one. The migration test later appends a
        // reward to it.
        a.Rewards.emplace();
        return *road.Arenas->emplace_back(a);
    };
    auto reward = [](GameSettingsModels::ArenaSettings& a, int32_t min, BaseReward r) {
        GameSettingsModels::TrophyRoadRewardSettings s;
        s.MinTrophies = min;
        s.Reward = r;
        a.Rewards->emplace_back(s);
    };
    auto& a0 = arena(0, 0, 10, 20);
    reward(a0, 30, BaseReward(RewardType::Gold, "gold", 50));
    reward(a0, 60, BaseReward(RewardType::AccessMap, "desert", 0));
    auto& a1 = arena(1, 100, 20, 40);
    reward(a1, 150, BaseReward(RewardType::Gem, "gems", 2));
    arena(2, 300, 30, 50);
    GameSettingsModels::EndlessSettings endless;
    endless.Rewards.emplace();
    endless.Rewards->emplace_back(BaseReward(RewardType::Gold, "gold", 70));
    endless.Rewards->emplace_back(BaseReward(RewardType::Gem, "gems", 3));
    road.Endless = endless;
    // The road is assigned once it is complete; later edits in the tests go through run.settings.
    settings.TrophyRoadSettings = road;

    GameSettingsModels::BattleVariantsSettings variants;
    variants.Variants.emplace();
    for (const auto& [mode, reward] : {std::pair{BattleMode::FlagCapture, BattleVariantRewardType::Default},
                                       std::pair{BattleMode::WinPoints, BattleVariantRewardType::RuneChest}}) {
        GameSettingsModels::BattleVariantSettings v;
        v.BattleMode = mode;
        v.RewardType = reward;
        variants.Variants->emplace_back(v);
    }
    settings.BattleVariants = variants;
    Battle::BattleLocationsSettings locations;
    locations.Locations.emplace();
    Battle::BattleLocationSettings desert;
    // The code matches the AccessMap reward at 60 trophies in arena 0. The migration test unlocks
    // this location through that reward.
    desert.Code = "desert";
    locations.Locations->emplace_back(desert);
    settings.BattleLocations = locations;
    // One war-pass season, running on T0, for the migration's season check.
    GameSettingsModels::WarPass::WarPassSettings pass;
    pass.TokenPoolSettings = GameSettingsModels::WarPass::TokenPoolSettings{};
    pass.Seasons.emplace();
    GameSettingsModels::WarPass::SeasonSettings season;
    season.SeasonId = 1;
    season.StartDate = DateTime(2026, 4, 20);
    // Thirty days from 20 April reach 20 May, so T0 on 1 May falls inside the season.
    season.Duration = 30;
    season.LevelsSettings.emplace();
    pass.Seasons->emplace_back(season);
    settings.WarPassSettings = pass;
    return settings;
}

// A run on the road settings that logs four road events in the order they fire. The handlers
// capture `this`, so a RoadRun must stay where it was constructed.
struct RoadRun : RulesCommandRun {
    RoadRun() : RulesCommandRun(RoadSettings()) {
        Road().OnInvokeTrophyRoadStepReached.Subscribe([this](int32_t s) { log.push_back("step " + std::to_string(s)); });
        Road().OnLevelUp.Subscribe([this](int32_t l) { log.push_back("arena " + std::to_string(l)); });
        Road().OnRewardUnlocked.Subscribe(
            [this](int32_t l, int32_t r) { log.push_back("reward " + std::to_string(l) + "/" + std::to_string(r)); });
        Road().OnTrophyRoadRewardForBattleAdded.Subscribe(
            [this](int32_t t, int32_t g) { log.push_back("battle " + std::to_string(t) + " " + std::to_string(g)); });
    }
    MetaModels::GameProgressionModel::TrophyRoadModel& Road() { return *model.gameProgression->TrophyRoadModel; }
    int32_t Trophies() { return Road().Trophies->Value; }
    int32_t Gold() const { return model.gameResources->Gold->Value; }
    // Trigger ids in stored order; a trigger without an id shows up as an empty text instead of
    // failing.
    std::vector<std::string> Triggers() const {
        std::vector<std::string> out;
        for (const auto& t : *model.metaGameTriggers->values) out.push_back(t->triggerId.value_or(""));
        return out;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST(TrophyRoadCommandsTest, ADefaultModeWinPaysTripleTheDrawnGoldAndTheClientsTrophies) {
    std::set<int32_t> seen;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        RoadRun run;
        // Seeding the model directly makes the draw repeatable: the test restores a second
        // generator from the same state and predicts the number the command will draw.
        run.model.lastRandomState = RandomExtensions::GetState(MetaRandom(seed));
        // The generator the command gets is the one stored in the model.
        MetaRandom expected = RandomExtensions::Restore(run.model.lastRandomState.Get());
        // A new model has reached no trophies yet, so arena 0 sets the range. The upper bound is
        // not drawn, which gives 10 to 19.
        const int32_t draw = expected.Next(10, 20);
        const auto t = run.Run<AddRewardForBattleTrophyRoadCommand>(0, BattleMode::FlagCapture, 25, T0);
        EXPECT_EQ(run.Gold(), 3 * draw) << seed;
        EXPECT_EQ(run.Trophies(), 25);
        // Just the last entry is compared, because the nested trophy command opens arena 0 and
        // logs that before the battle event.
        EXPECT_EQ(run.log.back(), "battle 25 " + std::to_string(3 * draw));
        seen.insert(run.Gold());
        // The arguments don't depend on the seed, so one check is enough. They are the battle
        // result, the mode as a number, the trophies and the time.
        if (seed == 1) {
            ASSERT_EQ(t->GetArgs()->size(), 4u);
            EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 0);
            EXPECT_EQ((*t->GetArgs())[1].AsInteger(), 0);
            EXPECT_EQ((*t->GetArgs())[2].AsInteger(), 25);
            EXPECT_EQ((*t->GetArgs())[3], MetaModels::UntaggedValue(T0));
        }
    }
    // The lowest draw gives 3 * 10 = 30 and the highest 3 * 19 = 57, with steps of 3 between them.
    for (int32_t gold : seen) EXPECT_TRUE(gold >= 30 && gold <= 57 && gold % 3 == 0) << gold;
    // Ten different amounts are possible. Asking for more than five over 40 seeds rules out a
    // constant or nearly constant draw without demanding that each value turns up.
    EXPECT_GT(seen.size(), 5u) << "the draw spreads over the range";
}

TEST(TrophyRoadCommandsTest, OtherModesPayUntripledGoldNoTrophiesAndLossesDrawNothing) {
    RoadRun run;
    // The maximum and the current count are set to fall in different arenas. With 50 trophies
    // arena 0 would pay 10 to 19, so gold of at least 20 shows that the maximum picks the range.
    run.Road().MaximumAchievedTrophies->Value = 120;  // arena 1 pays 20..40
    run.Road().Trophies->Value = 50;
    run.Run<AddRewardForBattleTrophyRoadCommand>(0, BattleMode::WinPoints, 25, T0);
    EXPECT_GE(run.Gold(), 20);
    EXPECT_LT(run.Gold(), 40);
    // The command was given 25 trophies, but in WinPoints mode the count stays at 50.
    EXPECT_EQ(run.Trophies(), 50);
    EXPECT_TRUE(run.Road().ArenaModels->at(0)->IsUnlocked) << "the nested trophy command still checks the road";

    const int32_t gold = run.Gold();
    // Saved after the paying win, so the comparison below covers just the loss and the draw.
    const auto state = run.model.lastRandomState;
    run.Run<AddRewardForBattleTrophyRoadCommand>(1, BattleMode::FlagCapture, -10, T0);
    run.Run<AddRewardForBattleTrophyRoadCommand>(2, BattleMode::FlagCapture, 0, T0);
    EXPECT_EQ(run.model.lastRandomState, state) << "no draw on a loss or a draw";
    EXPECT_EQ(run.Gold(), gold);
    // The loss takes the count from 50 to 40, and the draw adds 0.
    EXPECT_EQ(run.Trophies(), 40);
    EXPECT_EQ(run.Road().MaximumAchievedTrophies->Value, 120);
}

TEST(TrophyRoadCommandsTest, PassingTwoArenasOpensEachInOrderWithItsRewardsStepsAndTriggers) {
    RoadRun run;
    // Starting from zero, 320 passes the thresholds 0, 30, 60, 100, 150 and 300 in one command, so
    // six things open at once.
    const auto t = run.Run<AddTrophiesCommand>(320, T0);
    EXPECT_EQ(run.Triggers(), (std::vector<std::string>{"Arena0_Unlock", "Arena0_Reward0_Unlock", "Arena0_Reward1_Unlock",
                                                        "Arena1_Unlock", "Arena1_Reward0_Unlock", "Arena2_Unlock"}));
    // Each unlock event is followed by its own step event. Steps count on across arenas, with
    // rewards and arenas in one sequence: arena 1 is step 4 and its reward step 5.
    EXPECT_EQ(run.log, (std::vector<std::string>{"arena 0", "step 1", "reward 0/0", "step 2", "reward 0/1", "step 3",
                                                 "arena 1", "step 4", "reward 1/0", "step 5", "arena 2", "step 6"}));
    EXPECT_EQ(run.Road().MaximumAchievedTrophies->Value, 320);
    EXPECT_EQ(run.Road().DateMaximumTrophies, T0);
    EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 320);

    const DateTime later = T0.AddTicks(Halvrek::Wire::TimeSpan::TicksPerHour);
    run.log.clear();
    // Ends at 320 - 250 = 70, below the thresholds of arenas 1 and 2, although both have been
    // opened already.
    run.Run<AddTrophiesCommand>(-250, later);
    EXPECT_EQ(run.Trophies(), 70);
    EXPECT_EQ(run.Road().MaximumAchievedTrophies->Value, 320) << "losses never lower the maximum";
    // The loss ran an hour later, yet the date still belongs to the moment the maximum was
    // reached.
    EXPECT_EQ(run.Road().DateMaximumTrophies, T0);
    EXPECT_TRUE(run.Road().ArenaModels->at(2)->IsUnlocked) << "nothing is locked again";
    EXPECT_TRUE(run.log.empty());
    EXPECT_EQ(run.Triggers().size(), 6u);

    // A fresh run has a count and a maximum of 0. Adding 0 leaves them equal, which is the
    // smallest case that still writes the date.
    RoadRun even;
    even.Run<AddTrophiesCommand>(0, later);
    EXPECT_EQ(even.Road().DateMaximumTrophies, later) << "a count equal to the maximum moves the date";
}

TEST(TrophyRoadCommandsTest, ArenaRewardsArePaidByIndexAndABadIndexFailsWithNoChange) {
    RoadRun run;
    // No trophies are added first, so paying this reward does not depend on having reached the
    // arena's threshold of 100.
    run.Run<IssueRewardForArenaUnlockCommand>(1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 5);
    EXPECT_TRUE(run.Road().ArenaModels->at(1)->IsRewardForArenaUnlockObtained);
    const auto t = run.Run<IssueTrophyRoadRewardCommand>(0, 0, 12);
    EXPECT_EQ(run.Gold(), 50);
    EXPECT_TRUE(run.Road().ArenaModels->at(0)->rewardModels->at(0)->IsObtained);
    EXPECT_EQ((*t->GetArgs())[2].AsInteger(), 12) << "ArenaLevel, RewardIndex, RewardVisualId";

    // Taken after both payments, so the failing calls below must keep already paid rewards intact
    // as well.
    const std::string hash = run.Hash();
    // Valid arenas are 0 to 2, arena 0 has rewards 0 and 1, and the endless list has entries 0 and
    // 1. The calls try one past the end, a negative index and one far outside.
    EXPECT_THROW(run.Run<IssueRewardForArenaUnlockCommand>(3), std::out_of_range);
    EXPECT_THROW(run.Run<IssueTrophyRoadRewardCommand>(0, 2, -1), std::out_of_range);
    EXPECT_THROW(run.Run<IssueTrophyRoadRewardCommand>(-1, 0, -1), std::out_of_range);
    EXPECT_THROW(run.Run<IssueTrophyRoadEndlessRewardCommand>(2, -1), std::out_of_range);
    EXPECT_THROW(run.Run<ShowArenaCommand>(7), std::out_of_range);
    EXPECT_EQ(run.Hash(), hash);

    run.Run<ShowArenaCommand>(2);
    EXPECT_TRUE(run.Road().ArenaModels->at(2)->IsViewed);
}

TEST(TrophyRoadCommandsTest, AGoldEndlessRewardTakesTheLastArenasRangeIntoTheSettings) {
    RoadRun run;
    // Entry 0 is gold. Before paying, the command writes the gold range of the last arena, 30 to
    // 50, into the settings entry, so it changes the settings as well as the model.
    run.Run<IssueTrophyRoadEndlessRewardCommand>(0, 3);
    const auto& entry = *run.settings.TrophyRoadSettings->Endless->Rewards->at(0);
    EXPECT_EQ(entry.MinValue, 30);
    EXPECT_EQ(entry.MaxValue, 50);
    // The amount paid is still the entry's own 70, not a draw from the new range.
    EXPECT_EQ(run.Gold(), 70);
    run.Run<IssueTrophyRoadEndlessRewardCommand>(1, 4);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 3);
    EXPECT_EQ(run.settings.TrophyRoadSettings->Endless->Rewards->at(1)->MaxValue, 0) << "only gold takes the range";
    EXPECT_EQ(run.Road().EndlessModel->CountObtainedRewards, 0) << "the endless state is the client's to move";

    std::vector<std::string> seen;
    run.Road().OnChangeEndlessRewards.Subscribe([&](int32_t i, int32_t n, bool has) {
        seen.push_back(std::to_string(i) + " " + std::to_string(n) + (has ? " yes" : " no"));
    });
    // Clearing the state first shows that the index command creates a new one instead of needing
    // one to be there.
    run.Road().EndlessModel = nullptr;
    const auto t = run.Run<ChangeEndlessRewardsIndexCommand>(1, 6, true);
    EXPECT_EQ(run.Road().EndlessModel->AvailableRewardsIndex, 1);
    EXPECT_EQ(run.Road().EndlessModel->CountObtainedRewards, 6);
    EXPECT_EQ(seen, std::vector<std::string>{"1 6 yes"});
    EXPECT_EQ((*t->GetArgs())[2], MetaModels::UntaggedValue(true));
}

TEST(TrophyRoadCommandsTest, MigrationRegrantsObtainedContentRewardsOnceForANewerVersion) {
    RoadRun run;
    // Creates the location states from the settings. Without it there would be no "desert" entry
    // for the next line or for the migration to unlock.
    run.Run<Commands::Battle::CheckStateBattleLocationsCommand>();
    // Both references are taken before the migration and read or written across commands, so the
    // test relies on the state objects staying in place.
    auto& desert = *run.model.battleLocations->Locations->at(0);
    auto& arena0 = *run.Road().ArenaModels->at(0);
    // The flags are set by hand, without payment, so gold starts at 0. A repeated grant of reward
    // 0 would show up later as 50 gold.
    arena0.rewardModels->at(0)->IsObtained = true;  // gold: not granted again
    arena0.rewardModels->at(1)->IsObtained = true;  // a map: granted again
    EXPECT_EQ(run.Road().CurrentTrophyRoadVersion, 2);

    std::string hash = run.Hash();
    run.Run<MigrateTrophyRoadCommand>(T0);
    EXPECT_EQ(run.Hash(), hash) << "an equal version does nothing, not even the season check";

    // Puts the model one version behind the settings, which is what lets the migration run.
    run.Road().CurrentTrophyRoadVersion = 1;
    // The new settings have a second reward in arena 2, which the model has no state for yet.
    GameSettingsModels::TrophyRoadRewardSettings extra;
    extra.MinTrophies = 400;
    extra.Reward = BaseReward(RewardType::Gold, "gold", 5);
    run.settings.TrophyRoadSettings->Arenas->at(2)->Rewards->emplace_back(extra);
    run.Run<MigrateTrophyRoadCommand>(T0);
    EXPECT_EQ(run.model.gameProgression->WarPassModel->CurrenSeasonId, 1) << "the due season starts first";
    EXPECT_TRUE(desert.IsUnlocked);
    EXPECT_EQ(run.Gold(), 0);
    // The version now equals that of the settings, and the first half of this test showed that an
    // equal version does nothing. That is what keeps a second migration from granting the map
    // again.
    EXPECT_EQ(run.Road().CurrentTrophyRoadVersion, 2);
    // An ASSERT, because the next line indexes the list. The added state starts as not obtained,
    // so the player can still claim the new reward.
    ASSERT_EQ(run.Road().ArenaModels->at(2)->rewardModels->size(), 1u);
    EXPECT_FALSE(run.Road().ArenaModels->at(2)->rewardModels->at(0)->IsObtained);
}

TEST(TrophyRoadCommandsTest, MissingRoadSettingsOrAModelOfAnotherShapeFailBeforeAnyChange) {
    RoadRun run;
    // The settings keep three arenas while the model now has two, so walking the settings by index
    // runs past the model's list.
    run.Road().ArenaModels->pop_back();
    std::string hash = run.Hash();
    EXPECT_THROW(run.Run<AddTrophiesCommand>(500, T0), std::out_of_range);
    // The unchanged hash below covers this command too: neither gold nor trophies may be booked
    // before the nested road check fails.
    EXPECT_THROW(run.Run<AddRewardForBattleTrophyRoadCommand>(0, BattleMode::FlagCapture, 20, T0), std::out_of_range);
    EXPECT_EQ(run.Hash(), hash);

    RoadRun bare;
    // A separate run, since the first one already has a shortened model and would fail for a
    // different reason.
    bare.settings.TrophyRoadSettings = nullptr;
    hash = bare.Hash();
    EXPECT_THROW(bare.Run<CheckTrophyRoadArenaAndRewardUnlockCommand>(T0), NullReferenceError);
    EXPECT_THROW(bare.Run<MigrateTrophyRoadCommand>(T0), NullReferenceError);
    EXPECT_EQ(bare.Hash(), hash);
}
