/*
 * Starts the client's composition in a test world and checks which scope owns each service and
 * what goes when that scope ends. Most tests sign in through the fixture, resolve services from
 * the application scope, then end a scope with UnloadScene or client.reset() and look at what is
 * left. The lobby test adds a scene scope whose own bindings win inside it while the application's
 * stay unchanged. The missing-settings test builds a container by hand instead, because it needs a
 * start that reports errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "client/app/composition/ClientComposition.h"
#include "client/app/composition/Installers.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/quests/PlayerExperienceDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/util/ShellSignals.h"
#include "client/shell/util/PlayerPrefsGeneric.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/ui/UIFactory.h"
#include "tests/client/app/composition/CompositionFixture.h"

namespace Halvrek::Client {
namespace {

namespace fs = std::filesystem;
using Tasks::FrameLoop;
using Testing::CompositionTest;

TEST_F(CompositionTest, TheApplicationScopesSelfBoundServiceAndKeptAssetsEndWithIt) {
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    loop.RunFrame(0.1);
    auto& app = client->Application();
    // A first-use, self-bound service: one instance, and nothing to read before the first model.
    auto experience = app.Resolve<Quests::PlayerExperienceDirector>();
    EXPECT_EQ(experience, app.Resolve<Quests::PlayerExperienceDirector>());
    EXPECT_EQ(experience->Experience(), nullptr);
    // Drops the test's own handle, so the service is not held past the scope that ends below.
    experience.reset();
    // The asset provider is started for its Dispose, which lets go of every kept asset.
    auto assets = app.Resolve<RemoteAssetProvider>();
    // Initialisation finishes over later frames, so the loop has to run until the task completes
    // before an asset is loaded.
    auto initialised = assets->Initialize();
    ASSERT_TRUE(RunUntil([&] { return initialised.IsCompleted(); }, 20));
    ASSERT_TRUE(assets->LoadAssetByKey("Boot/A", KeepObjectsType::KeepInMemory));
    // Ends the application scope, so app must not be used after this; assets stays usable because
    // the test holds its own handle.
    client.reset();
    EXPECT_TRUE(assets->LoadedAssetHandlers(KeepObjectsType::KeepInMemory).empty());
}

TEST_F(CompositionTest, BindingsResolveAsDeclaredListsGettersAndFixedValues) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    EXPECT_TRUE(app.ResolveValue<bool>("ActivateAnalytics"));
    EXPECT_EQ(app.Resolve<SceneTransform>("TopUI")->objectName, "ProjectContext");
    // Compares addresses: the container must hand out the client's own routines object, not a
    // second one.
    EXPECT_EQ(app.Resolve<Tasks::StepRoutines>().get(), &client->ApplicationRoutines());

    // Changed after the start, so a binding that read the size at each resolve would give 640 by
    // 480 below.
    screen = {640, 480};
    EXPECT_EQ(*app.Resolve<ScreenResolution>(), (ScreenResolution{1280, 720})); // the value at installation
}

TEST_F(CompositionTest, TheLobbyReBindsItsOwnUiServicesAndClearsAssetsWhenItEnds) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    // Both handles are taken before the lobby exists, to compare with what each scope resolves
    // once it is loaded.
    auto appDirectorUI = app.Resolve<UI::DirectorUI>();
    auto appUIFactory = app.Resolve<UI::UIFactory>();
    LoadModel(); // the lobby opens on the hub's model
    ASSERT_TRUE(client->LoadLobbyScene().empty());
    // A plain pointer into the scene scope, used only before UnloadScene.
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
    // Fired on the application's hub but heard by a lobby subscriber, so signals pass down to the
    // scene scope; "card" comes first because it was fired first.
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
    // Exactly one handler is left, Boot/A, since the panel was loaded as DestroyOnClear.
    EXPECT_EQ(assets->LoadedAssetHandlers(KeepObjectsType::KeepInMemory).size(), 1u);
    EXPECT_EQ(app.Resolve<UI::Lobby::LobbyWarmerProxy>()->Warmer(), nullptr);
    app.Resolve<ILobbyWarmerProxy>()->Warm(); // no lobby: reaches nothing
    // Emptied so that any entry found below can only come from the signal fired after the unload.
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
    // One message must hold both names; two errors with one name each would not pass.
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
    // The fallback of -1 tells a stored false, read back as 0, from a key that was never written.
    EXPECT_EQ(reopened.GetInt("soundEffects_status", -1), 0);
    // SetGeneric stores text in quoted form, so the five characters 1.2.3 come back as seven.
    EXPECT_EQ(reopened.GetString("migration_last_client_version"), "\"1.2.3\"");
}

} // namespace
} // namespace Halvrek::Client
