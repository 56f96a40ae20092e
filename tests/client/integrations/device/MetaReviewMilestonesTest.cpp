// The review milestones read from the real war pass and trophy road over a model.
#include <gtest/gtest.h>

#include "client/integrations/device/StoreReviewDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/commands/trophyroad/MigrateTrophyRoadCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

namespace Settings = SharedLogic::GameSettingsModels;
using Client::Integrations::Device::MetaReviewMilestones;

// Builds a small trophy road and war pass season, puts a model with chosen progress behind them,
// and reads both through the milestones adapter. Install may be called again within a test to
// replace the progress, and the adapter then answers from the new state without being rebuilt.
Settings::ArenaSettings ArenaAt(int32_t level, int32_t min) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.Rewards.emplace();
    // For the arena starting at 200 trophies the steps are 210 and 220, so reward index 1 is the
    // one at 220.
    for (int32_t step : {min + 10, min + 20}) {
        Settings::TrophyRoadRewardSettings r;
        r.MinTrophies = step;
        r.Reward = BaseReward(RewardType::Gold, 10);
        a.Rewards->emplace_back(r);
    }
    return a;
}

struct NoLeaderboard final : Client::Services::ILeaderboardResults {
    void SaveResult() override {}
};

class MetaReviewMilestonesTest : public ::testing::Test {
protected:
    MetaReviewMilestonesTest() {
        Settings::TrophyRoadSettings road;
        road.Arenas.emplace();
        road.Arenas->emplace_back(ArenaAt(0, 0));
        road.Arenas->emplace_back(ArenaAt(1, 200));
        rig.settings.TrophyRoadSettings = road;
        rig.UseSeason({0, 100, 200, 300, 400});
        rig.Route<SharedLogic::Commands::TrophyRoad::MigrateTrophyRoadCommand>("MigrateTrophyRoadMetaSignal");
    }
    // The edit captures by value because the rig keeps it beyond this call. It must be set before
    // rig.Install, while the war pass flag is written afterwards, through the item that the war
    // pass then holds.
    void Install(int32_t trophies, int32_t tokens, bool warPassObtained, bool arenaObtained) {
        rig.edit = [=](SharedLogic::MetaModels::MetaModel& m) {
            auto& r = *m.gameProgression->TrophyRoadModel;
            r.Trophies->Value = trophies;
            r.MaximumAchievedTrophies->Value = trophies;
            (*(*r.ArenaModels)[1]->rewardModels)[1]->IsObtained = arenaObtained;
        };
        rig.Install();
        rig.SetTokens(tokens);
        if (warPassObtained) (*rig.warPass.GetProgressItemById(3)->Model->freeRewardModel).IsObtained = true;
    }
    // Declaration order matters: the trophy road is built from the rig and the leaderboard, and
    // the milestones from the war pass and the trophy road.
    QuestsRig rig;
    NoLeaderboard leaderboard;
    Client::Services::TrophyRoadSystem trophyRoad{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    MetaReviewMilestones milestones{rig.warPass, trophyRoad};
};

TEST_F(MetaReviewMilestonesTest, ReadsTheWarPassLevelAndItsFreeReward) {
    // With steps every 100 tokens, 250 lies between 200 and 300 and gives level 2; 400 reaches the
    // last step, level 4.
    Install(0, 250, false, false);
    EXPECT_EQ(milestones.CurrentWarPassLevel(), 2);
    EXPECT_FALSE(milestones.IsWarPassFreeRewardObtained(3));
    Install(0, 400, true, false);
    EXPECT_EQ(milestones.CurrentWarPassLevel(), 4);
    EXPECT_TRUE(milestones.IsWarPassFreeRewardObtained(3));
    // The season has five steps, so index 7 does not exist and is answered with false.
    EXPECT_FALSE(milestones.IsWarPassFreeRewardObtained(7));
}

TEST_F(MetaReviewMilestonesTest, ReadsTheArenaAndItsReward) {
    Install(50, 0, false, false);
    EXPECT_EQ(milestones.CurrentArenaLevel(), 0);
    EXPECT_FALSE(milestones.IsArenaRewardObtained(1, 1));
    Install(230, 0, false, true);
    EXPECT_EQ(milestones.CurrentArenaLevel(), 1);
    EXPECT_TRUE(milestones.IsArenaRewardObtained(1, 1));
    // At 230 trophies the step at 210 is passed too, but a reward counts only once its own flag is
    // set.
    EXPECT_FALSE(milestones.IsArenaRewardObtained(1, 0));
    // An arena that is not in the settings gives false as well.
    EXPECT_FALSE(milestones.IsArenaRewardObtained(5, 1));
}

}  // namespace
}  // namespace Halvrek::Testing
