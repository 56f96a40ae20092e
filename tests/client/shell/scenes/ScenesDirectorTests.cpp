/*
 * Steps an engine loop by hand and checks what ScenesDirector signals and logs, and what
 * SceneGraphics sets on the screen. The fixture's subscriptions pass the three scene signals to
 * Note, so a test runs frames and then compares one list of events and their times. Installed
 * scenes and a catalog scene are both followed through to the end of the settle delay. The
 * graphics test builds its own rig per case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/shell/scenes/SceneGraphics.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client {
namespace {

// Members are built in declaration order and refer to earlier ones: the catalog takes the folder's
// root, the asset provider the catalog, and the director the provider and the hub. Reordering them
// would pass on objects that are not built yet.
struct ScenesTest : ::testing::Test {
    Testing::ContentFolder folder{{{"Loc_Desert", "scenes/desert.scene", {}, "desert"}}};
    Testing::LoopRig rig;
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    Signals::SignalHub hub{rig.loop, "ProjectContext"};
    ScenesDirector director{rig.loop, rig.scenes, assets, hub};
    std::vector<std::string> events; // "<signal> <scene> @<real time>"
    std::vector<Signals::SignalSubscription> subs;
    Log::ScopedLogCapture log;

    void SetUp() override {
        rig.scenes.Install("StartScene", {});
        rig.scenes.Install("Lobby", {});
        hub.DeclareSignal<BeforeSceneLoadSignal>();
        hub.DeclareSignal<SceneLoadedSignal>();
        hub.DeclareSignal<BattleSceneLoadedSignal>();
        subs.push_back(hub.Subscribe<BeforeSceneLoadSignal>(std::function<void(const BeforeSceneLoadSignal&)>(
            [this](const BeforeSceneLoadSignal& s) { Note("Before " + s.SceneName); })));
        subs.push_back(hub.Subscribe<SceneLoadedSignal>(
            std::function<void(const SceneLoadedSignal&)>([this](const SceneLoadedSignal& s) { Note("Loaded " + s.SceneName); })));
        subs.push_back(hub.Subscribe<BattleSceneLoadedSignal>(
            std::function<void(const BattleSceneLoadedSignal&)>([this](const BattleSceneLoadedSignal&) { Note("Battle"); })));
        ASSERT_TRUE(assets.Initialize().IsCompletedSuccessfully());
    }
    void Note(const std::string& what) { events.push_back(what); times.push_back(rig.loop.RealtimeSinceStartup()); }
    // Returns -1 when the director leaves p unwritten, which keeps that case apart from a real
    // progress of 0.
    float Progress() const {
        float p = -1;
        director.GetCurrentSceneLoadingProgress(p);
        return p;
    }
    // Runs parallel to events: times[i] is when events[i] was noted, since Note appends to both.
    std::vector<double> times;
};

TEST_F(ScenesTest, InstalledScenesFireBothSignalsAndSettleForOneSecond) {
    director.LoadLobby();
    // The Before signal is fired inside the call, before a frame has run.
    EXPECT_EQ(events, (std::vector<std::string>{"Before Lobby"}));
    std::vector<float> progress;
    double settledAt = -1;
    // Stops at the first frame where both signals are in and the progress is back at 0. If 30
    // frames are not enough, settledAt stays -1 and the delay check below fails.
    for (int i = 0; i < 30 && settledAt < 0; ++i) {
        rig.Frame();
        progress.push_back(Progress());
        if (events.size() == 2 && progress.back() == 0) settledAt = rig.loop.RealtimeSinceStartup();
    }
    ASSERT_EQ(events, (std::vector<std::string>{"Before Lobby", "Loaded Lobby"}));
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Lobby");
    // The engine's progress while loading (0.3, 0.6, then 1 when done), until the settle delay has passed.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_GE(settledAt - times[1], 1.0 - 1e-9);
    EXPECT_LT(settledAt - times[1], 1.0 + 0.1 + 1e-9);
    EXPECT_FALSE(director.IsBattleSceneLoaded());

    auto start = director.LoadStartSceneAsync();
    double loadedAt = -1;
    while (!start.IsCompleted() && rig.loop.FrameCount() < 100) {
        rig.Frame();
        // events already holds the lobby's two entries, so the fourth entry marks the start scene
        // as loaded.
        if (loadedAt < 0 && events.size() == 4) loadedAt = rig.loop.RealtimeSinceStartup();
    }
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(events[2], "Before StartScene");
    EXPECT_EQ(events[3], "Loaded StartScene");
    EXPECT_GE(rig.loop.RealtimeSinceStartup() - loadedAt, 1.0 - 1e-9);
    EXPECT_EQ(Progress(), 0.0f);
    EXPECT_FALSE(director.IsBattleSceneLoaded());
}

TEST_F(ScenesTest, ABattleSceneLoadsFromDownloadableContent) {
    auto load = director.LoadBattleSceneAsync("Loc_Desert");
    std::vector<float> progress;
    while (!load.IsCompleted() && rig.loop.FrameCount() < 100) {
        rig.Frame();
        progress.push_back(Progress());
    }
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_EQ(events, (std::vector<std::string>{"Before Loc_Desert", "Loaded Loc_Desert", "Battle"}));
    EXPECT_GE(times[2] - times[1], 1.0 - 1e-9); // after the settle delay
    // Unlike an installed scene, a catalog scene reports no progress, so the value stays 0 in the
    // frames of the load.
    for (float p : progress) EXPECT_EQ(p, 0.0f);
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Loc_Desert");
    EXPECT_TRUE(director.IsBattleSceneLoaded());
}

TEST_F(ScenesTest, FailedLoads) {
    // A battle scene that is not in the catalog: caught and written on the error channel.
    director.LoadBattleScene("Loc_Nowhere");
    rig.Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"Before Loc_Nowhere"}));
    size_t battleErrors = 0;
    // rfind with position 0 matches at the start of the text only; the true or false is added as 1
    // or 0.
    for (const auto& e : log.Entries())
        battleErrors += e.level == Log::LogLevel::Error && e.text.rfind("Can't load battle scene! \n Loading 'Loc_Nowhere' failed", 0) == 0;
    EXPECT_EQ(battleErrors, 1u);
    EXPECT_EQ(log.Count(Log::LogLevel::Exception), 0u);

    // An installed scene that fails is not handled: it reaches the log as an unhandled failure.
    Engine::SceneManager empty{rig.world};
    // This manager has no scenes installed, so the lobby load fails after its Before signal. The
    // hub is shared with the fixture, which is why that signal still ends up in events.
    ScenesDirector bare{rig.loop, empty, assets, hub};
    bare.LoadLobby();
    rig.Frames(3);
    EXPECT_EQ(log.Count(Log::LogLevel::Exception), 1u);
    EXPECT_EQ(events.back(), "Before Lobby");
}

TEST(SceneGraphicsTest, ResolutionFrameRateAndSleepWhenTheSceneStarts) {
    // The first entry whose height range holds the native height scales both sides: 1440 lies in
    // 1080 to 4000, so 2400x1440 times 0.75 gives 1800x1080. A height of 1080 borders both ranges
    // and takes the first, and 5000 lies outside both.
    const std::vector<ResolutionData> table{{{0, 1080}, 1.0f}, {{1080, 4000}, 0.75f}};
    struct Case {
        std::vector<ResolutionData> table;
        Engine::Resolution native;
        int targetFrameRate;
        Engine::Resolution expected;
        int expectedFrameRate;
    } cases[] = {
        {table, {2400, 1440}, 60, {1800, 1080}, 60},
        {table, {1920, 1080}, 0, {1920, 1080}, -1}, // first entry, coefficient 1; the frame rate is left
        {table, {3000, 5000}, 30, {3000, 5000}, 30}, // no entry: native
        {{}, {2400, 1440}, 0, {2400, 1440}, -1},
    };
    for (const auto& c : cases) {
        Testing::LoopRig rig;
        rig.world.screen.SetResolution(640, 480, false);
        auto& object = rig.world.CreateGameObject("Graphics");
        auto& graphics = object.AddComponent<SceneGraphics>(c.table, c.targetFrameRate);
        graphics.ResolveDependency(c.native);
        rig.Frame();
        EXPECT_EQ(rig.world.screen.currentResolution(), c.expected) << c.native.height;
        EXPECT_TRUE(rig.world.screen.fullScreen);
        EXPECT_EQ(rig.world.renderSettings.targetFrameRate, c.expectedFrameRate) << c.native.height;
        EXPECT_EQ(rig.world.screen.sleepTimeout, 180);
    }
}

} // namespace
} // namespace Halvrek::Client
