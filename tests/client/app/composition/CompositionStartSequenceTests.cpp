#include <gtest/gtest.h>

#include <algorithm>

#include "client/app/composition/ClientComposition.h"
#include "client/shell/settings/MigrationsDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SettingsSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/log/EngineLog.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace Halvrek::Client {
namespace {

using Tasks::FrameLoop;
using Testing::CompositionTest;

// The start scene's whole sequence over the real settings provider, content, delivery, templates and
// scene flow, with the sign-in and the settings download answered by the HTTP server on 127.0.0.1.
TEST_F(CompositionTest, TheStartSceneRunsItsSequenceToTheLobbyOverTheRealSettingsProvider) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    ServeNewAccountSettings();
    std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> gameSettings;
    std::vector<int> progress;
    int settingsUpdated = 0, databaseLoaded = 0;
    auto s1 = app.Hub()->Subscribe<StartSceneLoadingDataSignal>([&](const StartSceneLoadingDataSignal& d) {
        if (d.Pending) progress.push_back(static_cast<int>(d.ProgressPercent));
    });
    auto s2 = app.Hub()->Subscribe<GameSettingsUpdatedSignal>([&](const GameSettingsUpdatedSignal& s) {
        ++settingsUpdated;
        gameSettings = s.gameSettings;
    });
    auto s3 = app.Hub()->Subscribe<OnClientSettingsLoad>([&] { ++databaseLoaded; });
    auto provider = app.Resolve<SettingsProvider>();
    ASSERT_FALSE(provider->ClientSettingsLoaded());

    client->LoadStartScene();
    ASSERT_TRUE(RunUntil([&] { return LobbyWarmed(); }));
    EXPECT_TRUE(lobbyErrors.empty());
    // The real connection director asked the server over HTTP before the sign-in, the real sign-in and
    // settings download followed, and the real profile asked for the player's data.
    std::vector<std::string> paths;
    for (const auto& r : server.Requests()) paths.push_back(r.path);
    const auto at = [&](const char* path) { return std::find(paths.begin(), paths.end(), path) - paths.begin(); };
    EXPECT_LT(at("/api/Admin/CheckVersionCompatibility"), at("/api/getClientToken/"));
    EXPECT_LT(at("/api/getClientToken/"), at("/api/gameSettingsLoader/load/1.4.12"));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/Admin/CheckConnection", "/api/Admin/CheckVersionCompatibility",
                                               "/api/gameSettingsLoader/load/1.4.12", "/api/getClientToken/",
                                               "/api/playerData/getPlayerData/"}));
    // The real model director loaded the model from the hub, once, over one connection.
    EXPECT_EQ(hub.Connections().size(), 1u);
    // The real provider took the server's settings and loaded the database from the content.
    ASSERT_NE(provider->GameSettings(), nullptr);
    EXPECT_EQ(provider->GameSettings(), gameSettings);
    EXPECT_EQ(provider->GameSettings()->TrophyRoadSettings->Arenas->size(), 2u); // the server's new-account settings
    EXPECT_EQ(settingsUpdated, 1);
    EXPECT_TRUE(provider->ClientSettingsLoaded());
    EXPECT_EQ(databaseLoaded, 1);
    EXPECT_NE(provider->UIAudioSO(), nullptr);
    Frame();
    // The preload download's two records (one small file), then the sequence's six.
    EXPECT_EQ(progress, (std::vector<int>{0, 0, 10, 20, 40, 60, 80, 100}));
    // The first panels were warmed through the real templates provider.
    EXPECT_TRUE(app.Resolve<RemoteAssetProvider>()->LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count("UI/MainLobbyPanel"));
    // The migrations ran with nothing to do, so nothing was recorded.
    std::string recorded;
    EXPECT_FALSE(PlayerPrefsHelper::TryGetString(MigrationsDirector::LastVersionPrefsKey, recorded));
}

// A stored version that never parses: the first start reloads the start scene; the second failure in
// a row is logged and the sequence goes on to the lobby instead of reloading for ever.
TEST_F(CompositionTest, AMigrationThatKeepsFailingReloadsOnceThenGoesOn) {
    ASSERT_TRUE(StartSignedIn().empty());
    client->PrefsStore().SetString(MigrationsDirector::LastVersionPrefsKey, "0.x.1");
    ServeNewAccountSettings();
    Log::ScopedLogCapture capture;
    // Each start-scene director's sequence reports its first step, 10 %, when it begins.
    int startScopes = 0;
    auto sequences = client->Application().Hub()->Subscribe<StartSceneLoadingDataSignal>([&](const StartSceneLoadingDataSignal& d) {
        startScopes += d.Pending && d.ProgressPercent == 10.0f;
    });
    client->LoadStartScene();
    ASSERT_TRUE(RunUntil([&] { return LobbyWarmed(); }));
    EXPECT_EQ(startScopes, 2);
    const auto requests = server.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/api/getClientToken/"; }), 1);
    EXPECT_EQ(client->Application().Resolve<ClientDataMigrationStep>()->ConsecutiveFailures(), 2);
    size_t shown = 0;
    for (const auto& e : capture.Entries())
        shown += e.level == Log::LogLevel::Error && e.text.find("Migration failed") != std::string::npos &&
                 e.text.find("0.x.1") != std::string::npos;
    EXPECT_EQ(shown, 1u);
    EXPECT_EQ(client->PrefsStore().GetString(MigrationsDirector::LastVersionPrefsKey, ""), "0.x.1"); // the data stay as they are
}

} // namespace
} // namespace Halvrek::Client
