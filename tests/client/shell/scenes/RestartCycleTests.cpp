#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/app/composition/ClientComposition.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "platform/log/EngineLog.h"
#include "client/shell/startup/StartSceneDirector.h"
#include "client/ui/top/TopUIConductor.h"
#include "tests/client/app/composition/CompositionRig.h"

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

// The whole soft restart over the composition root and its real services: the restart reloads the
// start scene through the scene flow, whose builder replaces the scene scope; each new start-scene
// director registers itself as the restart's blocker when its scope starts.
struct RestartCycle : Testing::CompositionRig, ::testing::Test {
    std::shared_ptr<GameRestartDirector> restart;
    int restartedSignals = 0;
    Signals::SignalSubscription restarted;
    // What the real top layer showed, seen at the end of every frame: the screens pushed onto it (the
    // restart screen) and the times a start-scene director cleared it.
    size_t topScreensShown = 0, topLayerCleared = 0, topScreens = 0;
    Tasks::FrameHook topWatch;

    void SetUp() override {
        templates.Add(Halvrek::UI::TemplateStore::RestartGameLoadingPanel, Halvrek::UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<::Halvrek::UI::Common::RestartGameLoadingPanelViewUI>(); });
        Make();
        ASSERT_TRUE(StartSignedIn().empty());
        ServeNewAccountSettings();
        // Held weakly: the loop keeps its hooks until it ends, after the composition.
        std::weak_ptr<::Halvrek::UI::Common::TopUIConductor> layer = client->Application().Resolve<::Halvrek::UI::Common::TopUIConductor>();
        topWatch = loop.AddHook(Tasks::FrameStage::EndOfFrame, [this, layer] {
            const auto top = layer.lock();
            if (!top) return;
            const size_t now = top->PanelStates().size();
            if (now > topScreens) topScreensShown += now - topScreens;
            if (now == 0 && topScreens > 0) ++topLayerCleared;
            topScreens = now;
        });
        restart = client->Application().Resolve<GameRestartDirector>();
        restarted = client->Application().Hub()->Subscribe<GameRestartedSignal>([this] { ++restartedSignals; });
        client->LoadStartScene();
        ASSERT_TRUE(StartScopeStarted());
    }
    void TearDown() override {
        topWatch.Reset();
        restarted.Dispose();
        restart.reset();
    }
    bool StartScopeStarted() {
        return RunUntil([this] { return client->LoadedScene() == ClientComposition::Scene::Start && client->SceneScope()->Started(); }, 30);
    }
    std::weak_ptr<StartSceneDirector> Director() { return client->SceneScope()->Resolve<StartSceneDirector>(); }
    bool Restart() {
        restart->RestartGame();
        return RunUntil([this] { return !restart->IsProceedRestart(); }, 100);
    }
};

TEST_F(RestartCycle, TwoRequestsRestartOnceAndLoadTheStartSceneOnce) {
    std::weak_ptr<StartSceneDirector> before = Director();
    restart->RestartGame();
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(Restart()); // the second request joins the first
    ASSERT_TRUE(StartScopeStarted());
    EXPECT_EQ(restartedSignals, 1);
    EXPECT_EQ(topScreensShown, 1u);  // one restart screen
    EXPECT_EQ(topLayerCleared, 1u); // closed by the new start-scene director
    EXPECT_TRUE(before.expired()); // the old scope's director is gone; the restart held it weakly
    EXPECT_NE(Director().lock(), nullptr);
}

// Every other restart comes from the lobby, after a whole start sequence (migrations, the settings
// database, the first panels), the others during the preload download.
TEST_F(RestartCycle, AHundredRestartsLeaveNoDatabaseHandleBehind) {
    const size_t open = OpenHandlesOn(prefs);
    ASSERT_GE(open, 1u); // the store itself
    for (int i = 0; i < 100; ++i) {
        std::weak_ptr<StartSceneDirector> before = Director();
        if (i % 2) {
            ASSERT_TRUE(RunUntil([this] { return client->LoadedScene() == ClientComposition::Scene::Lobby; })) << i;
        }
        topScreensShown = topLayerCleared = 0;
        ASSERT_TRUE(Restart()) << i;
        ASSERT_TRUE(StartScopeStarted()) << i;
        ASSERT_TRUE(before.expired()) << i;
        ASSERT_EQ(topScreensShown, 1u) << i;
        ASSERT_EQ(topLayerCleared, 1u) << i;
        ASSERT_EQ(OpenHandlesOn(prefs), open) << i;
    }
    EXPECT_EQ(restartedSignals, 100);
    EXPECT_TRUE(client->Application().Resolve<SettingsProvider>()->ClientSettingsLoaded());
    // The store still works after the cycle.
    client->PrefsStore().SetInt("restart_cycle", 100);
    client->PrefsStore().Save();
    EXPECT_EQ(client->PrefsStore().GetInt("restart_cycle"), 100);
    EXPECT_EQ(OpenHandlesOn(prefs), open);
}

} // namespace
} // namespace Halvrek::Client
