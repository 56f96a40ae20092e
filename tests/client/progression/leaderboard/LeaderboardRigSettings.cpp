// The leaderboard panel fixture's settings and model: three levels, three arenas, the player's
// trophies and experience. Compiled apart from the panel's tests: the model's and the settings'
// headers are the cost here.
#include "tests/client/progression/leaderboard/LeaderboardRigSettings.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::Leaderboard {

void PrepareModelAndSettings(MetaServicesRig& rig) {
    // Levels at 0, 100, 200... experience; arenas at 0, 200, 400... trophies.
    SharedLogic::GameSettingsModels::ExperienceSettings experience;
    experience._levels.emplace();
    for (int32_t i = 0; i < 3; ++i) {
        SharedLogic::GameSettingsModels::PlayerLevel level;
        level.levelIndex = i;
        level.MinExperience = i * 100;
        experience._levels->emplace_back(level);
    }
    rig.settings.experienceSettings = experience;
    auto& arenas = *rig.settings.TrophyRoadSettings->Arenas;
    for (int32_t i = 0; i < 3; ++i) {
        SharedLogic::GameSettingsModels::ArenaSettings a;
        a.Level = i;
        a.MinTrophies = i * 200;
        a.Rewards.emplace();
        a.Locations = std::vector<SharedLogic::NullableString>{"loc"};
        a.AvailableCards = std::vector<SharedLogic::NullableString>{};
        arenas.emplace_back(a);
    }
    rig.edit = [](SharedLogic::MetaModels::MetaModel& m) {
        m.gameProgression->TrophyRoadModel->Trophies->Value = 250;
        m.gameProgression->ExperienceModel->points = 150;
    };
}

}  // namespace Halvrek::Testing::Leaderboard
