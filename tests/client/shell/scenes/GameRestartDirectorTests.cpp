/*
 * Follows the soft restart from the request to the cleared flag: the panel opens and the blockers
 * are told to prepare, one second of game time passes, the blockers are polled until they are
 * ready or a timeout ends the wait, then the signal fires and the start scene loads. Frames of 0.1
 * s turn these moments into exact frame numbers, which the fixture records. Blockers write to logs
 * that outlive them, so calls after their end would show. Requests made meanwhile join the running
 * restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/shell/scenes/GameRestartDirector.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client {
namespace {

struct PanelRecorder final : IRestartGamePanel {
    int opened = 0;
    void OpenRestartGamePanel() override { ++opened; }
};

// What a blocker went through; kept outside it so that it can be read after the blocker is gone.
struct BlockerLog {
    int prepared = 0;
    int asked = 0;
    // Has to stay 0: the director may call a blocker just while it lives.
    int calledAfterDestruction = 0;
    bool destroyed = false;
};

struct TestBlocker final : IGameRestartBlocker {
    TestBlocker(BlockerLog& log, int falseAnswers) : log(&log), falseAnswers(falseAnswers) {}
    ~TestBlocker() override { log->destroyed = true; }
    void PrepareToRestart() override { Note(), ++log->prepared; }
    bool ReadyToRestart() override {
        Note();
        ++log->asked;
        // The question is counted before the comparison, so falseAnswers is the number of
        // refusals: with 0 the first question gets a yes, with 2 the third does.
        return falseAnswers >= 0 && log->asked > falseAnswers;
    }
    void Note() const {
        if (log->destroyed) ++log->calledAfterDestruction;
    }
    BlockerLog* log;
    int falseAnswers; // <0: never ready
};

struct RestartTest : ::testing::Test {
    Testing::ContentFolder folder{{}};
    Testing::LoopRig rig;
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    Signals::SignalHub hub{rig.loop, "ProjectContext"};
    ScenesDirector scenes{rig.loop, rig.scenes, assets, hub};
    PanelRecorder panel;
    // Declared after the hub, panel and scenes it is built from, and so destroyed before them.
    GameRestartDirector director{rig.loop, hub, panel, scenes};
    std::vector<Signals::SignalSubscription> subs;
    Log::ScopedLogCapture log;
    std::vector<int64_t> restartedAt, startSceneBuiltAt;
    int64_t clearedAt = -1;

    void SetUp() override {
        hub.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
        hub.DeclareSignal<BeforeSceneLoadSignal>();
        hub.DeclareSignal<SceneLoadedSignal>();
        subs.push_back(hub.Subscribe<GameRestartedSignal>([this] { restartedAt.push_back(rig.loop.FrameCount()); }));
        rig.scenes.Install("StartScene", [this](Engine::World&, Engine::Scene&) { startSceneBuiltAt.push_back(rig.loop.FrameCount()); });
    }
    // Frames of 0.1 s until the restart has ended.
    void RunRestart(int maxFrames = 200) {
        // Running out of maxFrames is no failure here; callers find out from their own checks. 200
        // frames are 20 s, well past the pause and the blocker timeout together.
        for (int i = 0; i < maxFrames && director.IsProceedRestart(); ++i) rig.Frame();
        clearedAt = rig.loop.FrameCount();
    }
    size_t ForceRestartErrors() const {
        size_t n = 0;
        // Compares the whole text, so a reworded message makes this count 0.
        for (const auto& e : log.Entries()) n += e.level == Log::LogLevel::Error && e.text == "Blockers not resolved. Force restart.";
        return n;
    }
};

TEST_F(RestartTest, WithoutBlockersTheSignalFiresAfterThePauseThenTheStartSceneLoads) {
    director.RestartGame();
    EXPECT_TRUE(director.IsProceedRestart());
    EXPECT_EQ(panel.opened, 1);
    std::vector<int64_t> flagged;
    for (int i = 0; i < 40; ++i) {
        rig.Frame();
        if (director.IsProceedRestart()) flagged.push_back(rig.loop.FrameCount());
    }
    EXPECT_EQ(restartedAt, (std::vector<int64_t>{10})); // 1000 ms of 0.1 s frames
    ASSERT_EQ(startSceneBuiltAt.size(), 1u);
    EXPECT_GT(startSceneBuiltAt[0], restartedAt[0]);
    // The flag holds until the start scene has loaded and settled for a second of real time.
    ASSERT_FALSE(flagged.empty());
    // One second is ten frames: the flag is down at the end of the tenth frame after the build, so
    // the ninth is the last one seen with it.
    EXPECT_EQ(flagged.back(), startSceneBuiltAt[0] + 9);
    EXPECT_FALSE(director.IsProceedRestart());
    EXPECT_EQ(ForceRestartErrors(), 0u);
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 0u);
}

TEST_F(RestartTest, ThePauseCountsInGameTime) {
    rig.loop.SetTimeScale(3);
    rig.Frame();
    // The request comes after frame 1. Three more frames make 0.9 s, short of the pause; the
    // fourth makes 1.2 s and is frame 5.
    director.RestartGame();
    RunRestart();
    EXPECT_EQ(restartedAt, (std::vector<int64_t>{5})); // 0.3 s of game time per frame: four frames after the request
}

TEST_F(RestartTest, AReadyBlockerLetsTheSignalFireInTheFrameThePauseEnds) {
    BlockerLog log1;
    auto blocker = std::make_shared<TestBlocker>(log1, 0);
    director.RegisterBlocker(blocker);
    director.RestartGame();
    RunRestart();
    EXPECT_EQ(restartedAt, (std::vector<int64_t>{10}));
    EXPECT_EQ(log1.prepared, 1);
    // The single question falls in frame 10 itself, so a ready blocker costs no extra frame.
    EXPECT_EQ(log1.asked, 1);
}

TEST_F(RestartTest, AStuckBlockerDelaysTheRestartByAtMostTheTimeout) {
    BlockerLog stuck, second;
    auto a = std::make_shared<TestBlocker>(stuck, -1);
    auto b = std::make_shared<TestBlocker>(second, 0);
    director.RegisterBlocker(a);
    director.RegisterBlocker(b);
    director.RestartGame();
    RunRestart();
    // The pause ends at 1.0 s; the wait gives up once 5 s of unscaled time have passed since.
    EXPECT_EQ(restartedAt, (std::vector<int64_t>{61}));
    EXPECT_EQ(ForceRestartErrors(), 1u);
    EXPECT_EQ(stuck.prepared, 1);
    EXPECT_EQ(second.prepared, 1);
    // The wait lasts about fifty frames; the loose bound avoids fixing the exact number of
    // questions.
    EXPECT_GT(stuck.asked, 40);
    EXPECT_EQ(second.asked, stuck.asked); // asked in every pass, also after the first said no
    EXPECT_EQ(startSceneBuiltAt.size(), 1u);
}

TEST_F(RestartTest, ADestroyedBlockerNeitherBlocksNorIsCalled) {
    BlockerLog gone, leaving;
    auto early = std::make_shared<TestBlocker>(gone, -1);
    director.RegisterBlocker(early);
    // This really destroys the blocker, since the director holds no owning reference to it.
    early.reset();
    auto late = std::make_shared<TestBlocker>(leaving, -1);
    director.RegisterBlocker(late);
    director.RestartGame();
    EXPECT_EQ(gone.prepared, 0);
    EXPECT_EQ(leaving.prepared, 1);
    rig.Frames(15); // the pause is over; the live blocker still says no
    EXPECT_TRUE(restartedAt.empty());
    late.reset(); // its scene ends meanwhile
    rig.Frame();
    // The first frame after the blocker's end: a vanished blocker counts as resolved at once, long
    // before the timeout would fire the signal in frame 61.
    EXPECT_EQ(restartedAt, (std::vector<int64_t>{16}));
    RunRestart();
    EXPECT_EQ(gone.calledAfterDestruction + leaving.calledAfterDestruction, 0);
    EXPECT_EQ(ForceRestartErrors(), 0u);
}

// Requests come before the first frame, in the pause and during the load. None of them may prepare
// the blocker, open the panel or fire the signal again.
TEST_F(RestartTest, ASecondRequestJoinsTheRunningRestart) {
    BlockerLog blockerLog;
    auto blocker = std::make_shared<TestBlocker>(blockerLog, 0);
    director.RegisterBlocker(blocker);
    director.RestartGame();
    director.RestartGame();
    rig.Frames(5);
    director.RestartGame();
    rig.Frames(7); // the start scene is loading now
    director.RestartGame();
    RunRestart();
    EXPECT_EQ(restartedAt.size(), 1u);
    EXPECT_EQ(startSceneBuiltAt.size(), 1u);
    EXPECT_EQ(blockerLog.prepared, 1);
    EXPECT_EQ(panel.opened, 1);
    EXPECT_EQ(director.RestartsStarted(), 1);
    // Once it has ended, a request starts a new one.
    director.RestartGame();
    RunRestart();
    EXPECT_EQ(restartedAt.size(), 2u);
    EXPECT_EQ(startSceneBuiltAt.size(), 2u);
    EXPECT_EQ(director.RestartsStarted(), 2);
}

TEST_F(RestartTest, AFailingStepEndsTheSequenceAndClearsTheFlag) {
    bool fail = true;
    // Throws while the signal is being fired, which comes before the scene load, so the start
    // scene must stay unbuilt.
    auto failing = hub.Subscribe<GameRestartedSignal>([&fail] {
        if (fail) throw std::runtime_error("a subscriber failed");
    });
    auto waiter = director.WaitForRestart();
    EXPECT_TRUE(waiter.IsCompleted()); // nothing runs
    director.RestartGame();
    auto waiting = director.WaitForRestart();
    RunRestart(30);
    EXPECT_FALSE(director.IsProceedRestart());
    // Waiters are released without the exception, which goes to the log once.
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(log.Count(Log::LogLevel::Exception), 1u);
    EXPECT_TRUE(startSceneBuiltAt.empty());
    // After a failed run the same director has to carry a new request through to the start scene.
    fail = false;
    director.RestartGame();
    RunRestart();
    EXPECT_EQ(startSceneBuiltAt.size(), 1u);
}

} // namespace
} // namespace Halvrek::Client
