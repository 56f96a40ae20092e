// The trophy road's milestones, battles and endless rewards on a three-arena road, moved by the real
// trophy-road commands.
#include "tests/client/services/TrophyRoadFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace TrophyRoadTests;  // the fixture, its road builders and their names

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
