#pragma once
// The trophy road's fixture: a three-arena road with an endless part over the meta services' rig and the
// real trophy-road commands. One class for every file of the trophy road's tests (one test suite, one
// fixture).
#include "client/services/TrophyRoadSystem.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::TrophyRoadTests {

using Client::Services::GameType;
using Client::Services::LocalPlayerBattleResult;
using Client::Services::TrophyRoadSystem;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = TrophyRoadSystem::RewardState;
using BattleMode = TrophyRoadSystem::BattleMode;
namespace Settings = SharedLogic::GameSettingsModels;

class TrophyRoadSystemTest : public ::testing::Test {
protected:
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override { ++saves; }
        int saves = 0;
    };

    // Out of line: the road's settings are built once, in TrophyRoadFixture.cpp.
    TrophyRoadSystemTest();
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

}  // namespace Halvrek::Testing::TrophyRoadTests
