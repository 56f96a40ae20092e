// The player's experience read from the installed model and the settings' level table.
#include "client/quests/PlayerExperienceDirector.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Quests::PlayerExperienceDirector;
namespace Settings = SharedLogic::GameSettingsModels;

Settings::ExperienceSettings Levels(std::vector<int32_t> minExperience) {
    Settings::ExperienceSettings table;
    table._levels.emplace();
    for (size_t i = 0; i < minExperience.size(); ++i) {
        Settings::PlayerLevel row;
        row.MinExperience = minExperience[i];
        table._levels->emplace_back(row);
    }
    return table;
}

TEST(PlayerExperienceDirectorTest, FollowsTheModelInstalledLastAndTheSettingsLevelTable) {
    MetaServicesRig rig;
    rig.settings.experienceSettings = nullptr;
    PlayerExperienceDirector director(rig, rig);
    EXPECT_EQ(director.Experience(), nullptr); // no model yet
    EXPECT_EQ(director.ExperienceSettings(), nullptr);

    // Each new model's own record, never a copy of an earlier one.
    for (int32_t points : {250, 40}) {
        rig.edit = [points](SharedLogic::MetaModels::MetaModel& model) { model.gameProgression->ExperienceModel->points = points; };
        auto& model = rig.Install();
        ASSERT_NE(director.Experience(), nullptr) << points;
        EXPECT_EQ(director.Experience(), model.gameProgression->ExperienceModel.Get()) << points;
        EXPECT_EQ(director.Experience()->points, points);
    }
    // A model without its progression record has no experience.
    rig.edit = [](SharedLogic::MetaModels::MetaModel& model) { model.gameProgression = nullptr; };
    rig.Install();
    EXPECT_EQ(director.Experience(), nullptr);

    rig.settings.experienceSettings = Levels({0, 100, 300});
    ASSERT_NE(director.ExperienceSettings(), nullptr);
    EXPECT_EQ(director.ExperienceSettings()->MaxExperience(), 300);
    EXPECT_EQ(director.ExperienceSettings(), rig.settings.experienceSettings.Get());
}

} // namespace
} // namespace Halvrek::Testing
