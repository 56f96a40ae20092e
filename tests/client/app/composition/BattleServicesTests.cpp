// The battle scene's ports in the application scope: the contracts they are bound by, the tutorials'
// hand lock and location from the built-in tutorial settings, and a battle against the computer that the game
// director's start data start on the bound session.
#include <gtest/gtest.h>

#include <optional>
#include <typeindex>

#include "client/battle/scene/BattleGameInfo.h"
#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/services/PlayerData.h"
#include "tests/client/app/composition/support/BattlePortChecks.h"
#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client {
namespace {

using BattleServicesTest = Testing::VeteranApplicationTest;

TEST_F(BattleServicesTest, TheBattlePortsResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("IBattleGameInfo", [&] { return app.Resolve<Battle::IBattleGameInfo>(); }, typeid(Battle::GameDirectorBattleInfo)),
        row("IBattleSession", [&] { return app.Resolve<Battle::IBattleSession>(); }, typeid(Battle::BattleSessionSource)),
    };
    Testing::ExpectRealAndSingle(table);
    for (const auto& check : Testing::CheckBattlePlayerPorts(app)) {
        EXPECT_TRUE(check.real) << check.service;
        EXPECT_TRUE(check.single) << check.service;
    }
    // The battle sends the profile's name.
    app.Resolve<Services::PlayerData>()->UpdateName("Wren");
    EXPECT_EQ(Testing::BattlePlayerName(app), "Wren");
    // The game director's battle is what the battle scene sees.
    auto game = app.Resolve<GameDirector>();
    game->CurrentBattleLocationCode = "meadow";
    game->CurrentGameType = GameType::Training;
    auto info = app.Resolve<Battle::IBattleGameInfo>();
    EXPECT_EQ(info->CurrentBattleLocationCode(), "meadow");
    EXPECT_TRUE(info->IsBattleWithBot());
    EXPECT_EQ(info->CurrentBattleId(), ToName(GameType::Training));
}

// The built-in first battle (win points, on "meadow") does not lock the hand from its start; a mode it
// does not name falls back to the code's default tutorial, and an unknown code has no tutorial.
TEST_F(BattleServicesTest, TheTutorialSettingsComeFromTheBuiltInFirstBattle) {
    for (auto mode : {Systems::BattleMode::WinPoints, Systems::BattleMode::FlagCapture})
        EXPECT_EQ(Testing::HandLockOf(App(), "first_battle", mode), std::optional<bool>(false)) << static_cast<int>(mode);
    EXPECT_EQ(Testing::HandLockOf(App(), "no-such-tutorial", Systems::BattleMode::WinPoints), std::nullopt);
    auto settings = App().Resolve<IBattleSettingsSource>();
    EXPECT_EQ(settings->TutorialLocationAndMode("first_battle", Systems::BattleMode::FlagCapture),
              std::make_optional(std::make_pair(std::string("meadow"), Systems::BattleMode::WinPoints)));
    EXPECT_TRUE(settings->TryGetBattleTutorial("first_battle", Systems::BattleMode::WinPoints).has_value());
    EXPECT_FALSE(settings->TutorialLocationAndMode("no-such-tutorial", Systems::BattleMode::WinPoints).has_value());
}

// The game director's start data for a training battle on the built-in map, from the bound settings
// lookups and profile, run on the bound session: its first frames are verified, and a second run of the
// same start data gives the same checksum.
TEST_F(BattleServicesTest, AComputerBattleFromTheGameDirectorsStartDataRunsOnTheBoundSession) {
    ASSERT_TRUE(LoadModel());
    auto game = App().Resolve<GameDirector>();
    game->CurrentGameType = GameType::Training;
    game->CurrentBattleMode = Systems::BattleMode::WinPoints;
    game->CurrentBattleLocationCode = "meadow";
    const Systems::RuntimeConfig config = game->GenerateRuntimeConfig();
    EXPECT_FALSE(config.MapSettings.IsNone());
    EXPECT_FALSE(config.BattleSettings.IsNone());
    const auto first = PlayAgainstComputer(config, 60);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(PlayAgainstComputer(config, 60), first);
    // The game director starts its own run on the same session.
    EXPECT_TRUE(game->RunPVBSimulation());
    EXPECT_NE(App().Resolve<Battle::IBattleSession>()->RunningSession(), nullptr);
    EXPECT_EQ(App().Resolve<BattleSessionRunner>()->StartCount(), 3);
    App().Resolve<Battle::IBattleSession>()->ShutdownAll();
    EXPECT_EQ(App().Resolve<Battle::IBattleSession>()->RunningSession(), nullptr);
}

} // namespace
} // namespace Halvrek::Client
