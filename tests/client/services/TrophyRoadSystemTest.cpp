// The trophy road's view on a three-arena road: battles' trophies, arenas and migrations, moved by the
// real trophy-road commands.
#include "tests/client/services/TrophyRoadFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace TrophyRoadTests;  // the fixture, its road builders and their names

// The test passes both ratings in as arguments and installs no model itself, so the figures come
// from the arguments and the battle settings. The expected changes fit 30 divided by e: equal
// ratings give e = 2 and 15 trophies, while an opponent 400 higher gives e = 1.1 and 27.
TEST_F(TrophyRoadSystemTest, BattleTrophyChange) {
    struct Case {
        LocalPlayerBattleResult result;
        int32_t player, opponent, minForLose;
        GameType type;
        int32_t change;
    };
    // The limits shorten the plain result instead of rejecting it. A loss at 105 with the floor at
    // 100 would cost 15, but only 105 - 100 = 5 may go. A win at 2147483640 would add 15, but the
    // int32 maximum 2147483647 leaves room for 7. Fake multiplayer battles count like real ones,
    // and the tutorial gives nothing.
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
        // The road was built before this write, so the case holds only if the floor is read from
        // the shared settings at the time of the call.
        rig.settings.battleRewardSettings->_minRatingForLose = c.minForLose;
        EXPECT_EQ(road.CalculateTrophiesReward(c.result, c.player, c.opponent, c.type), c.change)
            << static_cast<int>(c.result) << " " << c.player << " vs " << c.opponent;
    }
}

// Lookups outside the road are clamped to its ends rather than refused: level -3 gives arena 0,
// and level 99 or the arena after the last gives arena 2. An arena starts exactly at its
// threshold, so 199 trophies are still arena 0 and 200 are arena 1.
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
    // Compared by address: the view must point into the installed model and not at a copy.
    EXPECT_EQ(road.GetArenaByLevel(1).Model, (*rig.model->gameProgression->TrophyRoadModel->ArenaModels)[1].Get());
    EXPECT_EQ(road.GetArenaByLevel(1).ArenaSpriteCode(), "hill1");
    EXPECT_EQ(road.LastArenaLevel(), 2);
    EXPECT_FALSE(road.IsLastLevelAchieved());
    // The list gathers the cards of the arenas up to the given level in road order and keeps
    // repeats, which is why "archer" appears twice.
    EXPECT_EQ(road.GetAvailableCardsByArenaLevel(2),
              (std::vector<std::string>{"archer", "knight", "catapult", "archer", "druid"}));
    // Without a level the current arena is used, which is arena 0 before any trophies are added.
    EXPECT_EQ(road.GetAvailableCards(), (std::vector<std::string>{"archer", "knight"}));
    EXPECT_EQ(road.GetArenaIdForCard("druid"), 2);
    EXPECT_EQ(road.GetArenaIdForCard("archer"), 0);
    // An unknown card yields 0, the same answer as a card of the first arena, so callers cannot
    // tell the two apart by this result.
    EXPECT_EQ(road.GetArenaIdForCard("nobody"), 0);
    EXPECT_EQ(road.GetAmountTrophyForUnlockBattleVariant(BattleMode::FlagPoints), 100);
    EXPECT_EQ(road.GetAmountTrophyForUnlockBattleVariant(BattleMode::KingOfTheHill), 0);
    int32_t arena = 0, reward = 0;
    EXPECT_TRUE(road.TryGetArenaAndRewardIndexWithEmoji("smile", arena, reward));
    EXPECT_EQ(std::pair(arena, reward), std::pair(1, 0));
    EXPECT_FALSE(road.TryGetArenaAndRewardIndexWithEmoji("frown", arena, reward));
    // A failed search overwrites both outputs with -1; the values of the earlier hit do not
    // survive.
    EXPECT_EQ(std::pair(arena, reward), std::pair(-1, -1));
}

// No edit or trophy change happens between the two installs, so the second request shows that the
// migration does not depend on the model having changed.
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
    // The log already holds the migration request and the added trophies; clearing it lets the
    // next check see the claim alone.
    rig.fired.clear();
    EXPECT_TRUE(road.TryIssueReward({0, 0}, 7));
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"IssueTrophyRoadRewardSignal"}));
    // The arguments are arena, milestone and the caller's third value, 7, passed through
    // unchanged.
    EXPECT_EQ(rig.fired[0].args, Args(0, 0, 7));
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(road.GetRewardState(road.GetArenaByLevel(0), 0), State::Obtained);
    EXPECT_FALSE(road.TryIssueReward({0, 0}, 8));  // already obtained
    EXPECT_FALSE(road.TryIssueReward({1, 0}, 8));  // not reached
    EXPECT_FALSE(road.TryIssueReward({0, 5}, 8));  // no such milestone
    // The refused claims must be stopped before a signal is fired, so the log still holds just the
    // first one.
    EXPECT_EQ(rig.fired.size(), 1u);

    bool found = false;
    int32_t index = 0;
    EXPECT_EQ(road.GetFirstArenaWithUnreceivedReward(found, index).Level(), 0);
    EXPECT_TRUE(found);
    // Milestone 0 has been claimed, so the search moves on to index 1 of the same arena.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(road.GetNextUnavailableReward(found, index).Level(), 1);
    EXPECT_EQ(index, 0);
    int32_t obtained = 0, max = 0;
    road.GetObtainedRewards(obtained, max);
    EXPECT_EQ(obtained, 1);
    EXPECT_EQ(max, 4);  // the empty step of arena 1 does not count

    // Into arena 1: the level-up reaches the screens, the unlock reward becomes claimable.
    AddTrophies(100);
    // 120 + 100 = 220 trophies, past the 200 where arena 1 starts.
    EXPECT_EQ(road.GetCurrentArenaLevel(), 1);
    EXPECT_FALSE(levelUps.empty());
    EXPECT_EQ(levelUps.back().Level, 1);
    EXPECT_FALSE(unlocks.empty());
    EXPECT_EQ(road.GetAvailableRewardForArenaUnlockCount(), 1);
    EXPECT_TRUE(road.TryIssueRewardForArenaUnlock(road.GetCurrentArena()));
    // Measured from the gold before either claim: 100 from the milestone plus 50 from the arena
    // unlock.
    EXPECT_EQ(Gold(), gold + 150);
    EXPECT_EQ(road.GetRewardForArenaUnlockState(road.GetCurrentArena()), State::Obtained);
    EXPECT_FALSE(road.TryIssueRewardForArenaUnlock(road.GetCurrentArena()));
    // Arena 2 has not been reached, so its unlock reward is refused just like the one already
    // taken.
    EXPECT_FALSE(road.TryIssueRewardForArenaUnlock(road.GetArenaByLevel(2)));
    EXPECT_EQ(road.GetAvailableRewardForArenaUnlockCount(), 0);

    road.SetArenaViewed(1);
    EXPECT_TRUE((*rig.model->gameProgression->TrophyRoadModel->ArenaModels)[1]->IsViewed);
}

}  // namespace
}  // namespace Halvrek::Testing
