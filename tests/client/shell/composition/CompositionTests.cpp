#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "client/shell/composition/ClientComposition.h"
#include "client/shell/composition/ProfileAdapters.h"
#include "client/shell/composition/AnalyticsAdapters.h"
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/assets/ObjectsFactory.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/composition/ShellAdapters.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/startup/StartSceneDirector.h"
#include <typeindex>
#include "client/shell/util/PlayerPrefsHelper.h"
#include "meta/rules/settings/GameSettings.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "client/quests/PlayerExperienceDirector.h"
#include "client/ui/top/TopUIConductor.h"
#include "client/web/AuthDirector.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/connection/MetaModelDirector.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace fs = std::filesystem;
using Tasks::FrameLoop;

struct CompositionTest : Testing::CompositionRig, ::testing::Test {
    ScreenResolution screen{1280, 720};
    std::shared_ptr<::Halvrek::UI::Common::TopUIConductor> TopLayer() {
        return client->Application().Resolve<::Halvrek::UI::Common::TopUIConductor>();
    }
    // A screen up on the real top layer, for a start-scene director to close when it begins.
    void RaiseTopScreen() {
        TopLayer()->OpenRestartGamePanel();
        ASSERT_EQ(TopLayer()->PanelStates().size(), 1u);
    }
    void LoadModel() {
        GiveGameSettings();
        auto load = client->Application().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    }
    // The lobby is loaded and the start scene's warm-up reached its warmers (the chest database loaded).
    bool LobbyWarmed() {
        return client->LoadedScene() == ClientComposition::Scene::Lobby &&
               client->SceneScope()->Resolve<Lobby::LobbySettingsProvider>()->DatabaseLoaded();
    }

    void SetUp() override {
        templates.Add(Halvrek::UI::TemplateStore::RestartGameLoadingPanel, Halvrek::UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<::Halvrek::UI::Common::RestartGameLoadingPanelViewUI>(); });
        auto configuration = Configuration();
        configuration.currentScreen = [this] { return screen; };
        Make(std::move(configuration));
    }
};

TEST_F(CompositionTest, TheApplicationScopesSelfBoundServiceAndKeptAssetsEndWithIt) {
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    loop.RunFrame(0.1);
    auto& app = client->Application();
    // A first-use, self-bound service: one instance, and nothing to read before the first model.
    auto experience = app.Resolve<Quests::PlayerExperienceDirector>();
    EXPECT_EQ(experience, app.Resolve<Quests::PlayerExperienceDirector>());
    EXPECT_EQ(experience->Experience(), nullptr);
    experience.reset();
    // The asset provider is started for its Dispose, which lets go of every kept asset.
    auto assets = app.Resolve<RemoteAssetProvider>();
    auto initialised = assets->Initialize();
    ASSERT_TRUE(RunUntil([&] { return initialised.IsCompleted(); }, 20));
    ASSERT_TRUE(assets->LoadAssetByKey("Boot/A", KeepObjectsType::KeepInMemory));
    client.reset();
    EXPECT_TRUE(assets->LoadedAssetHandlers(KeepObjectsType::KeepInMemory).empty());
}

TEST_F(CompositionTest, BindingsResolveAsDeclaredListsGettersAndFixedValues) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    EXPECT_TRUE(app.ResolveValue<bool>("ActivateAnalytics"));
    EXPECT_EQ(app.Resolve<SceneTransform>("TopUI")->objectName, "ProjectContext");
    EXPECT_EQ(app.Resolve<Tasks::StepRoutines>().get(), &client->ApplicationRoutines());

    screen = {640, 480};
    EXPECT_EQ(*app.Resolve<ScreenResolution>(), (ScreenResolution{1280, 720})); // the value at installation
}

TEST_F(CompositionTest, TheStartSceneScopeStartsOnTheTenthFrameAfterItsInstallerStarts) {
    ASSERT_TRUE(StartSignedIn().empty());
    LoadModel(); // the lobby loaded at the end opens on the hub's model
    auto& appHub = *client->Application().Hub();
    std::vector<std::string> received;
    // Marked values keep the test's own records apart from the running sequence's.
    constexpr float mark = 33.25f;
    constexpr auto first = static_cast<LoadingStage>(7), second = static_cast<LoadingStage>(8);
    auto loading = appHub.Subscribe<StartSceneLoadingDataSignal>([&](const StartSceneLoadingDataSignal& s) {
        if (s.ProgressPercent == mark) received.push_back("data@" + std::to_string(loop.FrameCount()));
    });
    Frame();
    RaiseTopScreen();
    client->LoadStartScene();
    for (int frame = 1; frame < 10; ++frame) {
        Frame();
        EXPECT_FALSE(client->SceneScope()->Started()) << frame;
        EXPECT_FALSE(TopLayer()->PanelStates().empty()) << frame;
        EXPECT_FALSE(client->SceneScope()->Hub()->IsDeclaredWithId<LoadingStage>("LoadingStage")) << frame;
    }
    Frame();
    auto* scene = client->SceneScope();
    ASSERT_TRUE(scene->Started());
    EXPECT_TRUE(TopLayer()->PanelStates().empty()); // the director's Initialize began the sequence
    EXPECT_NE(scene->TryResolve<ContentDeliveryDirector>(), nullptr);
    {
        const auto blockers = scene->ResolveAll<IGameRestartBlocker>();
        ASSERT_EQ(blockers.size(), 1u);
        EXPECT_EQ(blockers[0].get(), scene->Resolve<StartSceneDirector>().get());
    }

    // The scene's value signal and the application's loading record both arrive a frame later, in order.
    auto& sceneHub = *scene->Hub();
    auto stage = sceneHub.SubscribeId<LoadingStage>("LoadingStage", [&](const LoadingStage& s) {
        if (s == first || s == second)
            received.push_back("stage " + std::to_string(static_cast<int>(s)) + "@" + std::to_string(loop.FrameCount()));
    });
    const int64_t fired = loop.FrameCount();
    sceneHub.FireId("LoadingStage", first);
    StartSceneLoadingDataSignal data;
    data.ProgressPercent = mark;
    sceneHub.Fire(data);
    sceneHub.FireId("LoadingStage", second);
    EXPECT_TRUE(received.empty());
    Frame();
    const std::string at = "@" + std::to_string(fired + 1);
    EXPECT_EQ(received, (std::vector<std::string>{"data" + at, "stage 7" + at, "stage 8" + at}));

    // Loading the lobby ends the start scene: its Dispose cancels the sequence, which then lets its
    // director go without loading the lobby a second time; the scene's signals are gone.
    std::weak_ptr<StartSceneDirector> director = scene->Resolve<StartSceneDirector>();
    ASSERT_TRUE(client->LoadLobbyScene().empty());
    std::weak_ptr<Lobby::LobbyConductorUI> lobbyConductor = client->SceneScope()->Resolve<Lobby::LobbyConductorUI>();
    EXPECT_THROW(client->SceneScope()->Hub()->FireId("LoadingStage", LoadingStage::Loading), Signals::SignalException);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(director.expired());
    EXPECT_FALSE(lobbyConductor.expired()); // the lobby was not loaded a second time
    EXPECT_FALSE(client->SceneScope()->Resolve<Lobby::LobbySettingsProvider>()->DatabaseLoaded()); // nor warmed
}

TEST_F(CompositionTest, UnloadingTheStartSceneEarlyNeverStartsItsScope) {
    ASSERT_TRUE(StartSignedIn().empty());
    RaiseTopScreen();
    client->LoadStartScene();
    for (int i = 0; i < 5; ++i) Frame();
    client->UnloadScene();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(TopLayer()->PanelStates().size(), 1u);
    EXPECT_EQ(client->SceneScope(), nullptr);
}

TEST_F(CompositionTest, TheLobbyReBindsItsOwnUiServicesAndClearsAssetsWhenItEnds) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    auto appDirectorUI = app.Resolve<UI::DirectorUI>();
    auto appUIFactory = app.Resolve<UI::UIFactory>();
    LoadModel(); // the lobby opens on the hub's model
    ASSERT_TRUE(client->LoadLobbyScene().empty());
    auto* lobby = client->SceneScope();
    EXPECT_NE(lobby->Resolve<UI::DirectorUI>(), appDirectorUI);
    EXPECT_NE(lobby->Resolve<UI::UIFactory>(), appUIFactory);
    EXPECT_EQ(app.Resolve<UI::DirectorUI>(), appDirectorUI);
    EXPECT_EQ(lobby->Resolve<SceneTransform>("Lobby")->objectName, "Lobby");

    // The warmer registers itself with the application's proxy.
    EXPECT_NE(app.Resolve<UI::Lobby::LobbyWarmerProxy>()->Warmer(), nullptr);
    EXPECT_EQ(app.Resolve<ILobbyWarmerProxy>(), app.Resolve<UI::Lobby::LobbyWarmerProxy>());

    auto& hub = *lobby->Hub();
    std::vector<std::string> seen;
    auto restarted = hub.Subscribe<GameRestartedSignal>([&] { seen.push_back("lobby"); });
    auto card = hub.Subscribe<Lobby::ShowCard3DModelSignal>([&] { seen.push_back("card"); });
    hub.Fire(Lobby::ShowCard3DModelSignal{});
    app.Hub()->Fire(GameRestartedSignal{});
    EXPECT_EQ(seen, (std::vector<std::string>{"card", "lobby"}));

    // One asset released when the lobby ends, one kept until the process ends.
    auto assets = app.Resolve<RemoteAssetProvider>();
    auto initialised = assets->Initialize();
    ASSERT_TRUE(RunUntil([&] { return initialised.IsCompleted(); }, 20));
    ASSERT_TRUE(assets->LoadAssetByKey("UI/MainLobbyPanel", KeepObjectsType::DestroyOnClear));
    ASSERT_TRUE(assets->LoadAssetByKey("Boot/A", KeepObjectsType::KeepInMemory));
    client->UnloadScene();
    EXPECT_TRUE(assets->LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).empty());
    EXPECT_EQ(assets->LoadedAssetHandlers(KeepObjectsType::KeepInMemory).size(), 1u);
    EXPECT_EQ(app.Resolve<UI::Lobby::LobbyWarmerProxy>()->Warmer(), nullptr);
    app.Resolve<ILobbyWarmerProxy>()->Warm(); // no lobby: reaches nothing
    seen.clear();
    app.Hub()->Fire(GameRestartedSignal{}); // the lobby's subscription ended with its scope
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(restarted.Active());
}

// What each binding of the real shell services resolves to, in the scope that binds it.
TEST_F(CompositionTest, EveryShellServiceResolvesToItsRealImplementation) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    client->LoadStartScene();
    ASSERT_TRUE(RunUntil([&] { return client->SceneScope()->Started(); }, 20));
    auto& start = *client->SceneScope();
    struct Row {
        const char* service;
        std::function<std::shared_ptr<void>()> resolve;
        std::function<std::type_index()> dynamic; // of a fresh resolution
        std::type_index expected;
    };
    auto row = [](const char* service, auto resolve, std::type_index expected) {
        return Row{service, [resolve] { return std::shared_ptr<void>(resolve()); },
                   [resolve] {
                       auto object = resolve();
                       return object ? std::type_index(typeid(*object)) : std::type_index(typeid(void));
                   },
                   expected};
    };
    const std::vector<Row> table{
        row("SettingsProvider", [&] { return app.Resolve<SettingsProvider>(); }, typeid(SettingsProvider)),
        row("ISettingsProvider", [&] { return app.Resolve<ISettingsProvider>(); }, typeid(StartSceneSettings)),
        row("IMigrationSceneFlow", [&] { return app.Resolve<IMigrationSceneFlow>(); }, typeid(MigrationSceneFlow)),
        row("ClientDataMigrationStep", [&] { return app.Resolve<ClientDataMigrationStep>(); }, typeid(ClientDataMigrationStep)),
        row("RemoteAssetProvider", [&] { return app.Resolve<RemoteAssetProvider>(); }, typeid(RemoteAssetProvider)),
        row("ObjectsFactory", [&] { return app.Resolve<ObjectsFactory>(); }, typeid(ObjectsFactory)),
        row("GraphicsQualityDirector", [&] { return app.Resolve<GraphicsQualityDirector>(); }, typeid(GraphicsQualityDirector)),
        row("ScenesDirector", [&] { return app.Resolve<ScenesDirector>(); }, typeid(ScenesDirector)),
        row("GameRestartDirector", [&] { return app.Resolve<GameRestartDirector>(); }, typeid(GameRestartDirector)),
        row("IRestartGamePanel", [&] { return app.Resolve<IRestartGamePanel>(); }, typeid(::Halvrek::UI::Common::TopUIConductor)),
        row("AudioDirector", [&] { return app.Resolve<AudioDirector>(); }, typeid(AudioDirector)),
        row("BattleAudioController", [&] { return app.Resolve<BattleAudioController>(); }, typeid(BattleAudioController)),
        row("UIAudioController", [&] { return app.Resolve<UIAudioController>(); }, typeid(UIAudioController)),
        row("BackgroundAudioController", [&] { return app.Resolve<BackgroundAudioController>(); }, typeid(BackgroundAudioController)),
        row("EffectsAudioController", [&] { return app.Resolve<EffectsAudioController>(); }, typeid(EffectsAudioController)),
        row("TemplatesFactory", [&] { return app.Resolve<TemplatesFactory>(); }, typeid(TemplatesFactory)),
        row("TemplatesProvider", [&] { return app.Resolve<TemplatesProvider>(); }, typeid(TemplatesProvider)),
        row("CommonSpritesProvider", [&] { return app.Resolve<CommonSpritesProvider>(); }, typeid(CommonSpritesProvider)),
        row("StartSceneDirector", [&] { return start.Resolve<StartSceneDirector>(); }, typeid(StartSceneDirector)),
        row("IGameRestartBlocker", [&] { return start.Resolve<IGameRestartBlocker>(); }, typeid(StartSceneDirector)),
        row("ContentDeliveryDirector", [&] { return start.Resolve<ContentDeliveryDirector>(); }, typeid(ContentDeliveryDirector)),
        row("IPlayerData", [&] { return start.Resolve<IPlayerData>(); }, typeid(StartScenePlayerData)),
        row("IUserInfoDirector", [&] { return start.Resolve<IUserInfoDirector>(); }, typeid(MigrationUserInfo)),
        // the sign-in, the settings download and the top layer, through the start scene's narrow views
        row("IAuthDirector", [&] { return start.Resolve<IAuthDirector>(); }, typeid(::Halvrek::Integrations::Auth::AuthDirector)),
        row("IBackendDirector", [&] { return start.Resolve<IBackendDirector>(); }, typeid(Network::BackendDirector)),
        row("ITopUIConductor", [&] { return start.Resolve<ITopUIConductor>(); }, typeid(::Halvrek::UI::Common::TopUIConductor)),
        // the settings-asset installer's objects are the provider's asset types
        row("RoomServiceSettings", [&] { return app.Resolve<RoomServiceSettings>(); }, typeid(RoomServiceSettings)),
        row("BattleLocationsSO", [&] { return app.Resolve<BattleLocationsSO>(); }, typeid(BattleLocationsSO)),
    };
    for (const auto& r : table) EXPECT_EQ(r.dynamic(), r.expected) << r.service;
    // Single: every request gives the one instance.
    for (const auto& r : table) EXPECT_EQ(r.resolve(), r.resolve()) << r.service;
    EXPECT_EQ(app.Resolve<IRestartGamePanel>().get(), static_cast<IRestartGamePanel*>(app.Resolve<::Halvrek::UI::Common::TopUIConductor>().get()));
    // The migrations see the running version as the recorded one when nothing is stored.
    EXPECT_EQ(app.Resolve<IUserInfoDirector>()->OldVersion(), app.Resolve<SettingsProvider>()->ReleaseVersion());
    EXPECT_FALSE(app.Resolve<SettingsProvider>()->ReleaseVersion().empty());
}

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

TEST_F(CompositionTest, AMissingSettingsObjectIsReportedWithTypeAndScope) {
    DI::DiContainer app(loop, "ProjectContext");
    auto routines = std::make_shared<Tasks::StepRoutines>(loop);
    app.AddInstaller(std::make_shared<ProjectInstaller>(SceneTransform{"root"}, routines, [] { return ScreenResolution{}; }));
    const auto errors = app.Start(); // no settings-asset installer
    ASSERT_FALSE(errors.empty());
    bool named = false;
    for (const auto& e : errors)
        named = named || (e.find("SessionSettings") != std::string::npos && e.find("ProjectContext") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_EQ(world.Find("root"), nullptr); // the top layer's scene object was never made
}

TEST_F(CompositionTest, ThePreferencesStoreLivesAtTheConfiguredPath) {
    PlayerPrefsHelper::SetBool("soundEffects_status", false);
    PlayerPrefsHelper::SetGeneric<std::string>("migration_last_client_version", "1.2.3");
    EXPECT_TRUE(fs::exists(prefs));
    client.reset();
    Prefs::PrefsStore reopened(prefs);
    EXPECT_EQ(reopened.GetInt("soundEffects_status", -1), 0);
    EXPECT_EQ(reopened.GetString("migration_last_client_version"), "\"1.2.3\"");
}

} // namespace
} // namespace Halvrek::Client
