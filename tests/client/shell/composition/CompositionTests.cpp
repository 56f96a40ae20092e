#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "client/shell/composition/ClientComposition.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : CompositionJournal::Entries())
        if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e.substr(0, e.size() - suffix.size()));
    return out;
}

bool Has(const std::string& entry) {
    const auto& e = CompositionJournal::Entries();
    return std::find(e.begin(), e.end(), entry) != e.end();
}

struct CompositionTest : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    fs::path dir;
    ScreenResolution screen{1280, 720};
    std::unique_ptr<ClientComposition> client;

    void SetUp() override {
        CompositionJournal::Clear();
        char pattern[] = "/tmp/halvrek-composition-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ClientComposition::Configuration configuration;
        configuration.prefsPath = dir / "player.prefs";
        configuration.currentScreen = [this] { return screen; };
        client = std::make_unique<ClientComposition>(loop, std::move(configuration));
    }
    void TearDown() override {
        client.reset();
        fs::remove_all(dir);
    }
};

TEST_F(CompositionTest, TheApplicationScopeCreatesAndStartsItsServicesAsTheTablesSay) {
    ASSERT_EQ(client->StartApplication(), std::vector<std::string>{});
    const std::vector<std::string> created{
        // CommonInstaller, table B, then the audio and analytics steps
        "AmplitudeDirector", "DevToDevDirector", "FirebaseDirector", "DebugAnalyticsReceiver", "GraphicsQualityDirector",
        "UserActionsCollector", "LocationsDirector", "RoomDirector", "GameDirector", "FPSCounter", "ConnectionDirector",
        "GameRestartDirector", "TutorialDirector", "EmojiDirector", "UIDataProvider", "LobbyWarmerProxy", "AudioDirector",
        "BackgroundAudioController", "AppsFlyerAnalyticsReceiver", "AnalyticsDirector",
        // SharedLogicInstaller
        "HubsDirector", "SignalCommandsExecutioner",
        // ProjectInstaller, table A
        "TopUIConductor", "AuthDirector", "SentryDirector", "PlayerDataLoader", "PlayerResourceDirector",
        "RemoteAssetProvider", "SettingsProvider", "UserInfoDirector", "WarPassSystem", "BattleVariantsDirector",
        "SpecialEventsManager", "TimeDirector", "GameStateDirector", "AdsRewardsDirector", "AutoBattleDirector",
        "DailyLoginDirector",
        // the quest director takes its 23 processors as a list, so they come into being with it
        "FlagCaptureQuestProcessor", "MakeCardUpgradeQuestProcessor", "DefeatAnyUnitsQuestProcessor",
        "DefeatUnitsWhitCardTypeQuestProcessor", "WinInBattleLocationQuestProcessor", "PlayCardWithCardTypeQuestProcessor",
        "WinByEarningPointsQuestProcessor", "DefeatSquadQuestProcessor", "WinByCapturingAllFlagsQuestProcessor",
        "CaptureOpponentsFlagQuestProcessor", "WinByDefeatingAllEnemySquadsQuestProcessor",
        "WinBeforeTimeRunsOutQuestProcessor", "WinBattleWithCardQuestProcessor", "PlaySquadQuestProcessor",
        "PlayInBattleModeQuestProcessor", "WinInBattleModeQuestProcessor", "WatchAdsQuestProcessor",
        "AddFriendQuestProcessor", "WinBattleQuestProcessor", "PlayBattleQuestProcessor", "SpendGoldQuestProcessor",
        "SpendGemsQuestProcessor", "OpenChestQuestProcessor", "QuestDirector"};
    EXPECT_EQ(Only(" created"), created);
    EXPECT_EQ(Only(".Initialize"),
              (std::vector<std::string>{"UserActionsCollector", "RoomDirector", "GameDirector", "TutorialDirector",
                                        "AnalyticsDirector", "SignalCommandsExecutioner", "TopUIConductor",
                                        "PlayerDataLoader", "AdsRewardsDirector", "AutoBattleDirector",
                                        "DailyLoginDirector"}));
    // Every Initialize runs after every eager service exists.
    const auto& all = CompositionJournal::Entries();
    const auto firstInit = std::find_if(all.begin(), all.end(), [](const std::string& e) { return e.ends_with(".Initialize"); });
    EXPECT_EQ(std::count_if(firstInit, all.end(), [](const std::string& e) { return e.ends_with(" created"); }), 0);

    CompositionJournal::Clear();
    loop.RunFrame(0.1);
    EXPECT_EQ(Only(".Tick"), (std::vector<std::string>{"RoomDirector", "TopUIConductor", "UserInfoDirector"}));
    EXPECT_EQ(Only(".LateTick"), std::vector<std::string>{"FPSCounter"});

    auto& app = client->Application();
    // First-use services appear only when asked for; a self-bound one never gets lifecycle calls.
    EXPECT_FALSE(Has("PlayerExperienceDirector created"));
    auto experience = app.Resolve<PlayerExperienceDirector>();
    EXPECT_TRUE(Has("PlayerExperienceDirector created"));
    experience.reset();
    CompositionJournal::Clear();
    client.reset();
    EXPECT_EQ(Only(".Dispose"),
              (std::vector<std::string>{"AutoBattleDirector", "BattleVariantsDirector", "RemoteAssetProvider",
                                        "TopUIConductor", "SignalCommandsExecutioner", "HubsDirector", "GameDirector",
                                        "UserActionsCollector"}));
}

TEST_F(CompositionTest, BindingsResolveAsDeclaredListsGettersAndFixedValues) {
    ASSERT_TRUE(client->StartApplication().empty());
    auto& app = client->Application();
    auto analytics = app.Resolve<AnalyticsDirector>();
    std::vector<std::string> receivers;
    for (const auto& r : app.ResolveAll<IAnalyticsReceiver>()) {
        if (dynamic_cast<AmplitudeDirector*>(r.get())) receivers.push_back("Amplitude");
        else if (dynamic_cast<DevToDevDirector*>(r.get())) receivers.push_back("DevToDev");
        else if (dynamic_cast<FirebaseDirector*>(r.get())) receivers.push_back("Firebase");
        else if (dynamic_cast<DebugAnalyticsReceiver*>(r.get())) receivers.push_back("Debug");
        else if (dynamic_cast<AppsFlyerAnalyticsReceiver*>(r.get())) receivers.push_back("AppsFlyer");
    }
    EXPECT_EQ(receivers, (std::vector<std::string>{"Amplitude", "DevToDev", "Firebase", "Debug", "AppsFlyer"}));
    EXPECT_EQ(analytics->receivers.size(), 5u);
    EXPECT_EQ(app.Resolve<QuestDirector>()->processors.size(), 23u);
    EXPECT_EQ(app.Resolve<UIQuestFactory>()->adapters.size(), 23u);
    EXPECT_TRUE(app.ResolveValue<bool>("ActivateAnalytics"));
    EXPECT_EQ(app.Resolve<SceneTransform>("TopUI")->objectName, "ProjectContext");
    EXPECT_EQ(app.Resolve<Tasks::StepRoutines>().get(), &client->ApplicationRoutines());
    EXPECT_EQ(app.Resolve<GameDirector>()->session, app.Resolve<SessionSettings>());

    auto userInfo = app.Resolve<UserInfoDirector>();
    userInfo->UserId = "player-7";
    EXPECT_TRUE(app.ResolveValue<bool>("IsFirstSession"));
    userInfo->IsFirstSession = false;
    userInfo->ClientVersionWasUpdated = true;
    EXPECT_FALSE(app.ResolveValue<bool>("IsFirstSession")); // read on every request
    EXPECT_TRUE(app.ResolveValue<bool>("ClientVersionWasUpdated"));
    EXPECT_TRUE(app.ResolveValue<bool>("IsFirstDay"));
    EXPECT_EQ(app.ResolveValue<std::string>("UserId"), "player-7");

    screen = {640, 480};
    EXPECT_EQ(*app.Resolve<ScreenResolution>(), (ScreenResolution{1280, 720})); // the value at installation
}

TEST_F(CompositionTest, TheStartSceneScopeStartsOnTheTenthFrameAfterItsInstallerStarts) {
    ASSERT_TRUE(client->StartApplication().empty());
    auto& appHub = *client->Application().Hub();
    std::vector<std::string> received;
    auto loading = appHub.Subscribe<StartSceneLoadingDataSignal>([&](const StartSceneLoadingDataSignal& s) {
        received.push_back("data " + std::to_string(static_cast<int>(s.ProgressPercent)) + "@" +
                           std::to_string(loop.FrameCount()));
    });
    loop.RunFrame(0.1);
    client->LoadStartScene();
    for (int frame = 1; frame < 10; ++frame) {
        loop.RunFrame(0.1);
        EXPECT_FALSE(Has("StartSceneDirector created")) << frame;
        EXPECT_FALSE(client->SceneScope()->Hub()->IsDeclaredWithId<LoadingStage>("LoadingStage")) << frame;
    }
    loop.RunFrame(0.1);
    ASSERT_TRUE(Has("StartSceneDirector created"));
    EXPECT_TRUE(Has("StartSceneDirector.Initialize"));
    EXPECT_TRUE(Has("ContentDeliveryDirector created"));
    auto* scene = client->SceneScope();
    EXPECT_EQ(scene->ResolveAll<IGameRestartBlocker>().size(), 1u);

    // The scene's value signal and the application's loading record both arrive a frame later, in order.
    auto& sceneHub = *scene->Hub();
    auto stage = sceneHub.SubscribeId<LoadingStage>("LoadingStage", [&](const LoadingStage& s) {
        received.push_back("stage " + std::to_string(static_cast<int>(s)) + "@" + std::to_string(loop.FrameCount()));
    });
    const int64_t fired = loop.FrameCount();
    sceneHub.FireId("LoadingStage", LoadingStage::DownloadingContent);
    StartSceneLoadingDataSignal data;
    data.ProgressPercent = 10;
    sceneHub.Fire(data);
    sceneHub.FireId("LoadingStage", LoadingStage::Loading);
    EXPECT_TRUE(received.empty());
    loop.RunFrame(0.1);
    const std::string at = "@" + std::to_string(fired + 1);
    EXPECT_EQ(received, (std::vector<std::string>{"data 10" + at, "stage 0" + at, "stage 1" + at}));

    // Loading the lobby ends the start scene: its Dispose runs and its signals are gone.
    CompositionJournal::Clear();
    ASSERT_TRUE(client->LoadLobbyScene().empty());
    EXPECT_TRUE(Has("StartSceneDirector.Dispose"));
    EXPECT_THROW(client->SceneScope()->Hub()->FireId("LoadingStage", LoadingStage::Loading), Signals::SignalException);
}

TEST_F(CompositionTest, UnloadingTheStartSceneEarlyNeverStartsItsScope) {
    ASSERT_TRUE(client->StartApplication().empty());
    client->LoadStartScene();
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.1);
    client->UnloadScene();
    for (int i = 0; i < 20; ++i) loop.RunFrame(0.1);
    EXPECT_FALSE(Has("StartSceneDirector created"));
}

TEST_F(CompositionTest, TheLobbyReBindsItsOwnUiServicesAndClearsAssetsWhenItEnds) {
    ASSERT_TRUE(client->StartApplication().empty());
    auto& app = client->Application();
    auto appDirectorUI = app.Resolve<DirectorUI>();
    auto appUIFactory = app.Resolve<UIFactory>();
    auto camera = std::make_shared<LobbyCameraDirector>();
    ASSERT_TRUE(client->LoadLobbyScene(camera).empty());
    auto* lobby = client->SceneScope();
    EXPECT_NE(lobby->Resolve<DirectorUI>(), appDirectorUI);
    EXPECT_NE(lobby->Resolve<UIFactory>(), appUIFactory);
    EXPECT_EQ(app.Resolve<DirectorUI>(), appDirectorUI);
    EXPECT_EQ(lobby->Resolve<LobbyCameraDirector>(), camera);
    EXPECT_EQ(lobby->Resolve<SceneTransform>("Lobby")->objectName, "Lobby");
    EXPECT_EQ(lobby->Resolve<DragController>(), lobby->Resolve<DragController>()); // cached

    // The warmer takes every ILobbyWarmer of the lobby and of the application, and registers itself.
    auto warmer = lobby->Resolve<LobbyResourceWarmer>();
    EXPECT_EQ(warmer->warmers.size(), 6u);
    EXPECT_EQ(app.Resolve<LobbyWarmerProxy>()->warmer, warmer.get());
    warmer.reset();
    EXPECT_TRUE(Has("LobbyConductorUI.Initialize"));
    EXPECT_TRUE(Has("GooglePlayReviewDirector.Initialize"));
    EXPECT_FALSE(Has("LobbyEntryDirector created"));

    auto& hub = *lobby->Hub();
    std::vector<std::string> seen;
    auto restarted = hub.Subscribe<GameRestartedSignal>([&] { seen.push_back("lobby"); });
    auto card = hub.Subscribe<ShowCard3DModelSignal>([&] { seen.push_back("card"); });
    hub.Fire(ShowCard3DModelSignal{});
    app.Hub()->Fire(GameRestartedSignal{});
    EXPECT_EQ(seen, (std::vector<std::string>{"card", "lobby"}));

    CompositionJournal::Clear();
    client->UnloadScene();
    EXPECT_EQ(Only(".Dispose"), (std::vector<std::string>{"LobbyFriendsProvider", "LobbyPool", "LobbyTutorialManager",
                                                          "UINotificationDirector", "TopLobbyConductorUI",
                                                          "LobbyConductorUI"}));
    EXPECT_TRUE(Has("RemoteAssetProvider.ClearMemory"));
    EXPECT_EQ(app.Resolve<LobbyWarmerProxy>()->warmer, nullptr);
    seen.clear();
    app.Hub()->Fire(GameRestartedSignal{}); // the lobby's subscription ended with its scope
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(restarted.Active());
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
    EXPECT_FALSE(Has("TopUIConductor created"));
}

TEST_F(CompositionTest, ThePreferencesStoreLivesAtTheConfiguredPath) {
    PlayerPrefsHelper::SetBool("soundEffects_status", false);
    PlayerPrefsHelper::SetGeneric<std::string>("migration_last_client_version", "1.2.3");
    EXPECT_TRUE(fs::exists(dir / "player.prefs"));
    client.reset();
    Prefs::PrefsStore reopened(dir / "player.prefs");
    EXPECT_EQ(reopened.GetInt("soundEffects_status", -1), 0);
    EXPECT_EQ(reopened.GetString("migration_last_client_version"), "\"1.2.3\"");
}

} // namespace
} // namespace Halvrek::Client
