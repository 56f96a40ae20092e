// The command factory the executor makes every meta command with, and the player's experience over the
// installed model, both bound for real.
#include <gtest/gtest.h>

#include "client/connection/MetaModelDirector.h"
#include "client/meta/MetaCommandFactory.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/quests/PlayerExperienceDirector.h"
#include "client/services/MetaSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

struct ExperienceServicesTest : Testing::SignedInApplicationTest {};

TEST_F(ExperienceServicesTest, TheFactoryAndTheExperienceResolveToTheirRealClassesOnce) {
    auto& app = App();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("MetaCommandFactory", [&] { return app.Resolve<Common::MetaCommandFactory>(); }, typeid(Common::MetaCommandFactory)),
        row("PlayerExperienceDirector", [&] { return app.Resolve<Quests::PlayerExperienceDirector>(); },
            typeid(Quests::PlayerExperienceDirector)),
    };
    Testing::ExpectRealAndSingle(table);
}

// A fired meta signal becomes its command through the bound factory and runs on the hub's model; the
// experience director reads the points from that model and the level table from the server's settings.
TEST_F(ExperienceServicesTest, AnExperienceSignalRunsItsCommandAndTheDirectorSeesThePoints) {
    auto settings = NewGameSettings();
    SharedLogic::GameSettingsModels::ExperienceSettings levels;
    levels._levels.emplace();
    for (int32_t min : {0, 100, 300}) {
        SharedLogic::GameSettingsModels::PlayerLevel level;
        level.MinExperience = min;
        levels._levels->emplace_back(level);
    }
    settings->experienceSettings = levels;
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    auto experience = App().Resolve<Quests::PlayerExperienceDirector>();
    EXPECT_EQ(experience->Experience(), nullptr);
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    ASSERT_NE(experience->Experience(), nullptr);
    const int32_t before = experience->Experience()->points;

    App().Hub()->Fire(SharedMetaModel::Signals::AddExperienceMetaSignal(130));
    EXPECT_EQ(experience->Experience()->points, before + 130);
    ASSERT_NE(experience->ExperienceSettings(), nullptr);
    const auto* level = experience->ExperienceSettings()->GetLevel(experience->Experience()->points);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->MinExperience, 100);
    const auto& sent = App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->commandType.value_or(""), "Halvrek.SharedLogic.MetaModels.Commands.AddExperienceCommand");
}

} // namespace
} // namespace Halvrek::Client
