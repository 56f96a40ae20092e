#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/shell/composition/ClientComposition.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client {
namespace {

namespace fs = std::filesystem;

// Open file descriptors of this process on the preferences database (and its journal files).
size_t OpenHandlesOn(const fs::path& database) {
    size_t count = 0;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(fd.path(), linkError);
        if (!linkError && target.string().rfind(database.string(), 0) == 0) ++count;
    }
    return count;
}

struct Panel final : IRestartGamePanel {
    void OpenRestartGamePanel() override { ++opened; }
    int opened = 0;
};

// The whole soft restart over the composition root: the start scene's builder replaces the scene scope,
// whose start-scene director registers as the restart's blocker once its scope has started.
struct RestartCycle : ::testing::Test {
    Testing::ContentFolder folder{{}};
    Testing::LoopRig rig;
    fs::path prefs = folder.base / "player.prefs";
    std::unique_ptr<ClientComposition> client;
    std::unique_ptr<Engine::ContentCatalog> catalog;
    std::unique_ptr<RemoteAssetProvider> assets;
    std::unique_ptr<ScenesDirector> scenes;
    std::unique_ptr<GameRestartDirector> restart;
    Panel panel;
    int restartedSignals = 0;
    Signals::SignalSubscription restarted;

    void SetUp() override {
        CompositionJournal::Clear();
        ClientComposition::Configuration configuration;
        configuration.prefsPath = prefs;
        client = std::make_unique<ClientComposition>(rig.loop, std::move(configuration));
        ASSERT_TRUE(client->StartApplication().empty());
        auto& hub = *client->Application().Hub();
        catalog = std::make_unique<Engine::ContentCatalog>(rig.loop, folder.root);
        assets = std::make_unique<RemoteAssetProvider>(rig.loop, *catalog, rig.scenes);
        scenes = std::make_unique<ScenesDirector>(rig.loop, rig.scenes, *assets, hub);
        restart = std::make_unique<GameRestartDirector>(rig.loop, hub, panel, *scenes);
        rig.scenes.Install("StartScene", [this](Engine::World&, Engine::Scene&) { client->LoadStartScene(); });
        restarted = hub.Subscribe<GameRestartedSignal>([this] { ++restartedSignals; });
        client->LoadStartScene();
        RegisterStartSceneDirector();
    }
    void TearDown() override {
        restart.reset();
        scenes.reset();
        restarted.Dispose();
        client.reset();
    }
    // Runs frames until the start scene's scope has started, then registers its director.
    void RegisterStartSceneDirector() {
        for (int i = 0; i < 20 && !client->SceneScope()->Started(); ++i) rig.Frame();
        ASSERT_TRUE(client->SceneScope()->Started());
        restart->RegisterBlocker(client->SceneScope()->Resolve<StartSceneDirectorStandIn>());
    }
    size_t Journal(const std::string& entry) const {
        size_t n = 0;
        for (const auto& e : CompositionJournal::Entries()) n += e == entry;
        return n;
    }
};

TEST_F(RestartCycle, TwoRequestsRestartOnceAndLoadTheStartSceneOnce) {
    CompositionJournal::Clear();
    std::weak_ptr<StartSceneDirectorStandIn> before = client->SceneScope()->Resolve<StartSceneDirectorStandIn>();
    restart->RestartGame();
    rig.Frames(3);
    restart->RestartGame();
    for (int i = 0; i < 100 && restart->IsProceedRestart(); ++i) rig.Frame();
    ASSERT_FALSE(restart->IsProceedRestart());
    EXPECT_EQ(restartedSignals, 1);
    EXPECT_EQ(Journal("StartSceneDirector.PrepareToRestart"), 1u);
    EXPECT_EQ(Journal("StartSceneDirector.Dispose"), 1u);
    EXPECT_EQ(Journal("StartSceneDirector created"), 1u); // one new start scene
    EXPECT_TRUE(before.expired()); // the old scope's director is gone; the restart held it weakly
    EXPECT_EQ(client->LoadedScene(), ClientComposition::Scene::Start);
}

TEST_F(RestartCycle, AHundredRestartsLeaveNoDatabaseHandleBehind) {
    const size_t open = OpenHandlesOn(prefs);
    ASSERT_GE(open, 1u); // the store itself
    for (int i = 0; i < 100; ++i) {
        CompositionJournal::Clear();
        restart->RestartGame();
        for (int f = 0; f < 100 && restart->IsProceedRestart(); ++f) rig.Frame();
        ASSERT_FALSE(restart->IsProceedRestart()) << i;
        RegisterStartSceneDirector();
        ASSERT_EQ(Journal("StartSceneDirector.PrepareToRestart"), 1u) << i; // only the live director is asked
        ASSERT_EQ(OpenHandlesOn(prefs), open) << i;
    }
    EXPECT_EQ(restartedSignals, 100);
    // The store still works after the cycle.
    client->PrefsStore().SetInt("restart_cycle", 100);
    client->PrefsStore().Save();
    EXPECT_EQ(client->PrefsStore().GetInt("restart_cycle"), 100);
    EXPECT_EQ(OpenHandlesOn(prefs), open);
}

} // namespace
} // namespace Halvrek::Client
