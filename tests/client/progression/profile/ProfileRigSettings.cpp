// The profile panel fixture's model and settings: the rename notice's route, three levels, three
// arenas and the endless road, and the model's progress and statistics. Compiled apart from the
// panel's set-up: the model's and the settings' headers are the cost here.
#include "tests/client/progression/profile/ProfileRigSettings.h"

#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/commands/triggers/NoticeChangeNameViewedCommand.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::Profile {

namespace GS = SharedLogic::GameSettingsModels;
using SharedLogic::Source::RewardData::BaseReward;

// The texts the panel tests expect are worked out from the numbers here, so moving a threshold
// changes them too.
void PrepareModelAndSettings(MetaServicesRig& rig) {
    rig.Route<SharedLogic::MetaModels::Commands::NoticeChangeNameViewedCommand>("NoticeChangeNameViewedMetaSignal");
    rig.Declare<Client::AnalyticSignal>();
    GS::ExperienceSettings experience;
    experience._levels.emplace();
    // Levels start at 0, 100 and 200 points. A level's length is the distance to the next start,
    // so the last level has none and its bar is simply full.
    for (int32_t i = 0; i < 3; ++i) {
        GS::PlayerLevel level;
        level.levelIndex = i;
        level.MinExperience = i * 100;
        level.LevelRank = "rank" + std::to_string(i);
        experience._levels->emplace_back(level);
    }
    rig.settings.experienceSettings = experience;
    // A reference, so the arenas and the endless road go straight into the rig's settings. The
    // road and its arena list must already exist.
    auto& road = *rig.settings.TrophyRoadSettings;
    // Arenas start at 0, 200 and 400 trophies. Only the second location carries the arena's
    // number, so a sprite name tells both the arena and the location that were picked.
    for (int32_t i = 0; i < 3; ++i) {
        GS::ArenaSettings a;
        a.Level = i;
        a.MinTrophies = i * 200;
        a.Rewards.emplace();
        a.Locations = std::vector<SharedLogic::NullableString>{"forest", "desert" + std::to_string(i)};
        a.AvailableCards = std::vector<SharedLogic::NullableString>{};
        road.Arenas->emplace_back(a);
    }
    GS::EndlessSettings endless;
    // This is also the full length for the panel's percentage: 125 trophies are 12.5% of it.
    endless.MinTrophies = 1000;
    endless.RewardStep = 100;
    endless.ScaleStep = 50;
    endless.Rewards = std::vector<SharedLogic::Box<BaseReward>>{BaseReward(SharedLogic::Source::RewardData::RewardType::Gold, 7)};
    road.Endless = endless;
    // Only stored here, to be run on a model later; it captures nothing, so it does not depend on
    // this function's locals.
    rig.edit = [](SharedLogic::MetaModels::MetaModel& m) {
        m.gameProgression->ExperienceModel->points = 130;
        m.gameProgression->TrophyRoadModel->Trophies->Value = 50;
        m.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = 125;
        m.gameStatistics->TotalBattles = 10;
        m.gameStatistics->TotalVictories = 6;
        m.gameStatistics->TotalDraw = 1;
        m.gameStatistics->VictoriesStrike = 3;
    };
}

}  // namespace Halvrek::Testing::Profile
