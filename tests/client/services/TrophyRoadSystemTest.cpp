// The trophy road's view on a three-arena road, moved by the real trophy-road commands.
#include "client/services/TrophyRoadSystem.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::GameType;
using Client::Services::LocalPlayerBattleResult;
using Client::Services::TrophyRoadSystem;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = TrophyRoadSystem::RewardState;
using BattleMode = TrophyRoadSystem::BattleMode;
namespace Settings = SharedLogic::GameSettingsModels;

Settings::TrophyRoadRewardSettings Milestone(int32_t min, BaseReward reward) {
    Settings::TrophyRoadRewardSettings m;
    m.MinTrophies = min;
    m.Reward = reward;
    return m;
}

Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<Settings::TrophyRoadRewardSettings> rewards,
                              std::vector<std::string> cards, BaseReward unlock = BaseReward()) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.RewardForArenaUnlock = unlock;
    a.AvailableCards.emplace();
    for (auto& c : cards) a.AvailableCards->emplace_back(c);
    a.Locations = std::vector<SharedLogic::NullableString>{"field" + std::to_string(level), "hill" + std::to_string(level)};
    a.GoldRewardMin = 10;
    a.GoldRewardMax = 20;
    a.Rewards.emplace();
    for (auto& r : rewards) a.Rewards->emplace_back(r);
    return a;
}

class TrophyRoadSystemTest : public ::testing::Test {
protected:
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override { ++saves; }
        int saves = 0;
    };

    TrophyRoadSystemTest() {
        Settings::TrophyRoadSettings road;
        road.Arenas.emplace();
        road.Arenas->emplace_back(Arena(0, 0,
                                        {Milestone(50, BaseReward(RewardType::Gold, 100)),
                                         Milestone(100, BaseReward(RewardType::AccessBattleMode, std::string("FlagPoints")))},
                                        {"archer", "knight"}));
        road.Arenas->emplace_back(Arena(1, 200,
                                        {Milestone(250, BaseReward(RewardType::Emoji, std::string("smile"))),
                                         Milestone(300, BaseReward())},
                                        {"catapult"}, BaseReward(RewardType::Gold, 50)));
        road.Arenas->emplace_back(Arena(2, 400, {Milestone(450, BaseReward(RewardType::Gold, 10))}, {"archer", "druid"}));
        Settings::EndlessSettings endless;
        endless.MinTrophies = 3000;
        endless.RewardStep = 30;
        endless.Rewards.emplace();
        for (int v : {5, 6, 7}) endless.Rewards->emplace_back(BaseReward(RewardType::Gold, v));
        road.Endless = endless;
        rig.settings.TrophyRoadSettings = road;
        Settings::BattleRewardSettings rating;
        rating._ratingWinFactor = 30;
        rating._ratingLoseFactor = 30;
        rating._minRatingForLose = 0;
        rig.settings.battleRewardSettings = rating;

        RouteTrophyRoadCommands(rig);
    }
    void AddTrophies(int32_t amount) { rig.FireMetaSignal("AddTrophyMetaSignal", Args(amount, rig.clock.now)); }
    void Reached(int32_t maximum, int32_t obtainedEndless) {
        rig.edit = [=](SharedLogic::MetaModels::MetaModel& m) {
            auto& road = *m.gameProgression->TrophyRoadModel;
            road.Trophies->Value = maximum;
            road.MaximumAchievedTrophies->Value = maximum;
            road.EndlessModel->CountObtainedRewards = obtainedEndless;
        };
        rig.Install();
    }
    int32_t Gold() { return rig.model->gameResources->Gold->Value; }

    MetaServicesRig rig;
    std::vector<Client::TrophyRoadLevelUpSignal>& levelUps = rig.Record<Client::TrophyRoadLevelUpSignal>();
    std::vector<Client::TrophyRoadRewardUnlockSignal>& unlocks = rig.Record<Client::TrophyRoadRewardUnlockSignal>();
    std::vector<Client::TrophyRoadStepReachedSignal>& steps = rig.Record<Client::TrophyRoadStepReachedSignal>();
    Leaderboard leaderboard;
    TrophyRoadSystem road{rig.hub, rig, rig, rig, leaderboard, rig, rig};
};

TEST_F(TrophyRoadSystemTest, BattleTrophyChange) {
    struct Case {
        LocalPlayerBattleResult result;
        int32_t player, opponent, minForLose;
        GameType type;
        int32_t change;
    };
    const Case cases[] = {
        {LocalPlayerBattleResult::Win, 1000, 1000, 0, GameType::Multiplayer, 15},
        {LocalPlayerBattleResult::Lose, 1000, 1000, 0, GameType::Multiplayer, -15},
        {LocalPlayerBattleResult::Win, 1000, 1400, 0, GameType::Multiplayer, 27},  // e = 1.1, 27.27 truncated
        {LocalPlayerBattleResult::Lose, 1400, 1000, 0, GameType::FakeMultiplayer, -27},
        {LocalPlayerBattleResult::Draw, 1000, 1000, 0, GameType::Multiplayer, 0},
        {LocalPlayerBattleResult::Win, 1000, 1000, 0, GameType::Tutorial, 0},
        {LocalPlayerBattleResult::Lose, 100, 100, 100, GameType::Multiplayer, 0},  // at the floor
        {LocalPlayerBattleResult::Lose, 105, 105, 100, GameType::Multiplayer, -5},  // never below the floor
        {LocalPlayerBattleResult::Win, 5000, 0, 0, GameType::Multiplayer, 0},       // far weaker opponent
        {LocalPlayerBattleResult::Win, 2147483640, 2147483640, 0, GameType::Multiplayer, 7},  // capped at the maximum
    };
    for (const auto& c : cases) {
        rig.settings.battleRewardSettings->_minRatingForLose = c.minForLose;
        EXPECT_EQ(road.CalculateTrophiesReward(c.result, c.player, c.opponent, c.type), c.change)
            << static_cast<int>(c.result) << " " << c.player << " vs " << c.opponent;
    }
}

TEST_F(TrophyRoadSystemTest, ArenaLookups) {
    rig.Install();
    EXPECT_EQ(road.GetArenaByLevel(-3).Level(), 0);
    EXPECT_EQ(road.GetArenaByLevel(99).Level(), 2);
    EXPECT_EQ(road.GetNextArena(2).Level(), 2);
    EXPECT_EQ(road.GetNextArena().Level(), 1);
    EXPECT_EQ(road.GetArenaByTrophies(-5).Level(), 0);
    EXPECT_EQ(road.GetArenaByTrophies(199).Level(), 0);
    EXPECT_EQ(road.GetArenaByTrophies(200).Level(), 1);
    EXPECT_EQ(road.GetArenaByTrophies(100000).Level(), 2);
    EXPECT_EQ(road.GetArenaByLevel(1).Model, (*rig.model->gameProgression->TrophyRoadModel->ArenaModels)[1].Get());
    EXPECT_EQ(road.GetArenaByLevel(1).ArenaSpriteCode(), "hill1");
    EXPECT_EQ(road.LastArenaLevel(), 2);
    EXPECT_FALSE(road.IsLastLevelAchieved());
    EXPECT_EQ(road.GetAvailableCardsByArenaLevel(2),
              (std::vector<std::string>{"archer", "knight", "catapult", "archer", "druid"}));
    EXPECT_EQ(road.GetAvailableCards(), (std::vector<std::string>{"archer", "knight"}));
    EXPECT_EQ(road.GetArenaIdForCard("druid"), 2);
    EXPECT_EQ(road.GetArenaIdForCard("archer"), 0);
    EXPECT_EQ(road.GetArenaIdForCard("nobody"), 0);
    EXPECT_EQ(road.GetAmountTrophyForUnlockBattleVariant(BattleMode::FlagPoints), 100);
    EXPECT_EQ(road.GetAmountTrophyForUnlockBattleVariant(BattleMode::KingOfTheHill), 0);
    int32_t arena = 0, reward = 0;
    EXPECT_TRUE(road.TryGetArenaAndRewardIndexWithEmoji("smile", arena, reward));
    EXPECT_EQ(std::pair(arena, reward), std::pair(1, 0));
    EXPECT_FALSE(road.TryGetArenaAndRewardIndexWithEmoji("frown", arena, reward));
    EXPECT_EQ(std::pair(arena, reward), std::pair(-1, -1));
}

TEST_F(TrophyRoadSystemTest, EveryModelUpdateAsksForTheMigration) {
    rig.Install();
    rig.Install();
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"MigrateTrophyRoadMetaSignal", "MigrateTrophyRoadMetaSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(rig.clock.now));
}

TEST_F(TrophyRoadSystemTest, MilestonesAndUnlockRewardsFollowTheBestTrophies) {
    rig.Install();
    AddTrophies(120);
    EXPECT_EQ(road.Trophies(), 120);
    EXPECT_EQ(road.GetAvailableRewardCount(), 2);
    EXPECT_EQ(road.GetRewardState(road.GetArenaByLevel(0), 0), State::Available);
    EXPECT_EQ(road.GetRewardState(road.GetArenaByLevel(1), 0), State::Locked);

    const int32_t gold = Gold();
    rig.fired.clear();
    EXPECT_TRUE(road.TryIssueReward({0, 0}, 7));
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"IssueTrophyRoadRewardSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(0, 0, 7));
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(road.GetRewardState(road.GetArenaByLevel(0), 0), State::Obtained);
    EXPECT_FALSE(road.TryIssueReward({0, 0}, 8));  // already obtained
    EXPECT_FALSE(road.TryIssueReward({1, 0}, 8));  // not reached
    EXPECT_FALSE(road.TryIssueReward({0, 5}, 8));  // no such milestone
    EXPECT_EQ(rig.fired.size(), 1u);

    bool found = false;
    int32_t index = 0;
    EXPECT_EQ(road.GetFirstArenaWithUnreceivedReward(found, index).Level(), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(road.GetNextUnavailableReward(found, index).Level(), 1);
    EXPECT_EQ(index, 0);
    int32_t obtained = 0, max = 0;
    road.GetObtainedRewards(obtained, max);
    EXPECT_EQ(obtained, 1);
    EXPECT_EQ(max, 4);  // the empty step of arena 1 does not count

    // Into arena 1: the level-up reaches the screens, the unlock reward becomes claimable.
    AddTrophies(100);
    EXPECT_EQ(road.GetCurrentArenaLevel(), 1);
    EXPECT_FALSE(levelUps.empty());
    EXPECT_EQ(levelUps.back().Level, 1);
    EXPECT_FALSE(unlocks.empty());
    EXPECT_EQ(road.GetAvailableRewardForArenaUnlockCount(), 1);
    EXPECT_TRUE(road.TryIssueRewardForArenaUnlock(road.GetCurrentArena()));
    EXPECT_EQ(Gold(), gold + 150);
    EXPECT_EQ(road.GetRewardForArenaUnlockState(road.GetCurrentArena()), State::Obtained);
    EXPECT_FALSE(road.TryIssueRewardForArenaUnlock(road.GetCurrentArena()));
    EXPECT_FALSE(road.TryIssueRewardForArenaUnlock(road.GetArenaByLevel(2)));
    EXPECT_EQ(road.GetAvailableRewardForArenaUnlockCount(), 0);

    road.SetArenaViewed(1);
    EXPECT_TRUE((*rig.model->gameProgression->TrophyRoadModel->ArenaModels)[1]->IsViewed);
}

TEST_F(TrophyRoadSystemTest, EveryReachedMilestoneObtainedFindsNothing) {
    rig.Install();
    AddTrophies(60);
    ASSERT_TRUE(road.TryIssueReward({0, 0}, 1));
    bool found = true;
    int32_t index = 0;
    EXPECT_EQ(road.GetFirstArenaWithUnreceivedReward(found, index).Level(), road.GetCurrentArenaLevel());
    EXPECT_FALSE(found);
    EXPECT_EQ(index, -1);
}

TEST_F(TrophyRoadSystemTest, ABattleIsBookedWithTheCurrentTrophiesAndSentToTheLeaderboard) {
    rig.Install();
    AddTrophies(1000);
    rig.fired.clear();
    road.IssueRewardForBattle(LocalPlayerBattleResult::Win, BattleMode::WinPoints, GameType::Multiplayer, 1000);
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"AddRewardForBattleTrophyRoadSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(0, BattleMode::WinPoints, 15, rig.clock.now));
    road.IssueRewardForBattle(LocalPlayerBattleResult::Draw, BattleMode::WinPoints, GameType::Multiplayer, 0);
    EXPECT_EQ(rig.fired[1].args, Args(2, BattleMode::WinPoints, 0, rig.clock.now));
    EXPECT_EQ(leaderboard.saves, 2);
}

TEST_F(TrophyRoadSystemTest, EndlessRewardIsChosenWhenTheStepsAllowIt) {
    struct Case {
        int32_t maximum, obtained;
        bool chosen;
        State state;
    };
    const Case cases[] = {
        {3095, 2, true, State::Available},  // 3 steps past, 2 obtained
        {3095, 3, true, State::Locked},     // as many steps as obtained: chosen, claimable one step later
        {3095, 4, false, State::Locked},
        {3000, 0, true, State::Locked},     // exactly at the start: the first reward is chosen
        {2999, 0, false, State::Locked},    // not reached
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.maximum) + " / " + std::to_string(c.obtained));
        rig.scriptedDraws = {2};
        rig.draws.clear();
        Reached(c.maximum, c.obtained);
        EXPECT_EQ(road.IsEndlessAchieved(), c.maximum >= 3000);
        road.SetupEndlessRewards();
        EXPECT_EQ(road.HasEndlessRewards(), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(road.GetEndlessRewardIndex(), 2);
            EXPECT_EQ(rig.draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}}));  // one draw per call
        }
        EXPECT_EQ(road.GetEndlessRewardState(), c.state);
    }
}

TEST_F(TrophyRoadSystemTest, ClaimingTheEndlessRewardCountsItThenGrantsIt) {
    rig.scriptedDraws = {1};
    Reached(3095, 2);
    road.SetupEndlessRewards();
    ASSERT_EQ(road.GetEndlessRewardState(), State::Available);
    const int32_t gold = Gold();
    road.ObtainedLastEndlessReward();
    EXPECT_EQ(road.CountObtainedRewards(), 3);
    EXPECT_FALSE(road.HasEndlessRewards());
    EXPECT_TRUE(road.TryIssueEndlessReward({-1, road.GetEndlessRewardIndex()}, 3));
    EXPECT_GT(Gold(), gold);  // a gold entry takes the last arena's gold range
    road.SetupEndlessRewards();  // the next is chosen at once but waits for the next step
    EXPECT_TRUE(road.HasEndlessRewards());
    EXPECT_EQ(road.GetEndlessRewardState(), State::Locked);
}

TEST_F(TrophyRoadSystemTest, StepReachedCountsTheUnlockedMilestones) {
    rig.Install();
    AddTrophies(260);  // arena 1, its first milestone unlocked
    // arena level 1 + reward 0 + 2 + the 2 milestones of arena 0
    EXPECT_EQ(road.CalculateTrophyRoadStepReached(), 5);
    EXPECT_FALSE(steps.empty());
}

}  // namespace
}  // namespace Halvrek::Testing
