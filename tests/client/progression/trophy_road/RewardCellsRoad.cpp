// The trophy road reward cells fixture's road and model.
#include "tests/client/progression/trophy_road/RewardCellsRoad.h"

#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadRewardCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/progression/trophy_road/TrophyRoadRecords.h"
#include "tests/client/progression/trophy_road/TrophyRoadSteps.h"

namespace Halvrek::Testing::RewardCells {

namespace Settings = SharedLogic::GameSettingsModels;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Builds the settings, recording and command route on the rig, but leaves the model change as a
// stored edit that runs once a model is there to be changed. Arena and endless settings are filled
// in before they are handed to the road.
void PrepareRoad(MetaServicesRig& rig) {
    Settings::TrophyRoadSettings road;
    road.Arenas.emplace();
    Settings::ArenaSettings a;
    a.Level = 0;
    SetRewardSteps(a, {{10, BaseReward(RewardType::Gold, 40)},
                       {20, BaseReward(RewardType::Card, std::string("knight"), 3)},
                       {30, BaseReward(RewardType::Chest, std::string("wood"), 1)}});
    // The list is present but empty, which is different from leaving it null; the endless rewards
    // below are set up in the same way.
    a.Locations.emplace();
    road.Arenas->emplace_back(a);
    Settings::EndlessSettings endless;
    endless.MinTrophies = 3000;
    endless.RewardStep = 30;
    endless.Rewards.emplace();
    road.Endless = endless;
    rig.settings.TrophyRoadSettings = road;
    RecordTrophyRoadSignals(rig);
    rig.Route<SharedLogic::Commands::TrophyRoad::IssueTrophyRoadRewardCommand>("IssueTrophyRoadRewardSignal");
    // With 25 trophies both now and at most, the steps at 10 and 20 are reached and the one at 30
    // is not.
    rig.edit = [](SharedLogic::MetaModels::MetaModel& m) {
        m.gameProgression->TrophyRoadModel->Trophies->Value = 25;
        m.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = 25;
    };
}

}  // namespace Halvrek::Testing::RewardCells
