/*
 * Checks the frame-rate figures and the low-rate watch, mostly by feeding frame lengths in seconds
 * straight to the counter. Both take the same measured frames but start and stop apart. The count
 * gathers figures until it is stopped, while the watch skips a while, then judges one window after
 * another and fires a signal when the rate is too low.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/battle/hud/FPSCounter.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Statistics {
namespace {

struct FrameRate : ::testing::Test {
    Client::Testing::LoopRig rig;
    Signals::SignalHub hub{rig.loop, "app"};
    std::vector<double> detected;
    std::unique_ptr<FPSCounter> counter;
    Signals::SignalSubscription low;
    void SetUp() override {
        hub.DeclareSignalWithId<bool>("OnApplicationFocus");
        hub.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
        hub.DeclareSignal<LowPerformanceDetectedSignal>().OptionalSubscriber();
        counter = std::make_unique<FPSCounter>(hub, rig.loop);
        low = hub.Subscribe<LowPerformanceDetectedSignal>([this](const LowPerformanceDetectedSignal& s) { detected.push_back(s.AverageFPS); });
    }
    void Frames(int n, float seconds) {
        for (int i = 0; i < n; ++i) counter->Measure(seconds);
    }
};

TEST_F(FrameRate, SteadyFortyMillisecondFramesAreAllFast) {
    counter->StartCount();
    Frames(10, 0.04f);
    EXPECT_DOUBLE_EQ(counter->AverageFPS(), 25);
    EXPECT_DOUBLE_EQ(counter->AverageHighFPS(), 25);
    EXPECT_DOUBLE_EQ(counter->Percentile20FPS(), 0);
    EXPECT_DOUBLE_EQ(counter->LowestFPS(), 25);
    EXPECT_TRUE(std::isnan(counter->AverageLowFPS()));
}

TEST_F(FrameRate, FiftyMillisecondsIsSlowJustUnderIsFast) {
    counter->StartCount();
    Frames(1, 0.05f);
    Frames(3, 0.0499f);
    // One slow frame of four is 25 percent, so this figure is a share of frames and not a rate.
    EXPECT_DOUBLE_EQ(counter->Percentile20FPS(), 25);
    EXPECT_DOUBLE_EQ(counter->AverageLowFPS(), 20);
    // 1000 / 49.9 is 20.04008.., and the tolerance is far tighter than the digits left off, so the
    // figure has to come back rounded to two decimals.
    EXPECT_NEAR(counter->AverageHighFPS(), 20.04, 1e-9);
    EXPECT_DOUBLE_EQ(counter->LowestFPS(), 20);
    EXPECT_NEAR(counter->AverageFPS(), 20.03, 1e-9);  // 1000 / 49.925 = 20.0300..
}

TEST_F(FrameRate, NoFramesReadAsNotANumberAndStopKeepsTheFigures) {
    counter->StartCount();
    EXPECT_TRUE(std::isnan(counter->AverageFPS()));
    EXPECT_TRUE(std::isinf(counter->LowestFPS()));
    Frames(2, 0.02f);
    counter->StopCount();
    Frames(2, 0.1f);
    // Had the two frames of 0.1 s counted, four frames over 0.24 s would give 16.67 instead of 50.
    EXPECT_DOUBLE_EQ(counter->AverageFPS(), 50);
    counter->StartCount();
    EXPECT_TRUE(std::isnan(counter->AverageFPS()));
}

TEST_F(FrameRate, TheWatchSkipsThenMeasuresWindowsAndFiresBelowTheThreshold) {
    counter->StartTrackLowPerformance(0.25f, 1.0f, 10.0f);
    Frames(2, 0.2f);    // the skip time: neither frame enters the window
    // An eighth of a second is exact in binary, so these frames add up to exactly 1 s and show
    // that a window must be exceeded to end. The ninth makes 1.125 s, and 9 / 1.125 is 8, under
    // the threshold of 10.
    Frames(8, 0.125f);  // exactly 1 s: the window is not over
    EXPECT_TRUE(detected.empty());
    Frames(1, 0.125f);  // the window ends with this frame: 9 frames of 125 ms
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_DOUBLE_EQ(detected[0], 8);
    Frames(9, 0.125f);  // the watch goes on after firing
    EXPECT_EQ(detected.size(), 2u);
    // The new watch replaces the old one, whose threshold of 10 would have fired at 8 once more.
    counter->StartTrackLowPerformance(0, 1.0f, 8.0f);
    Frames(9, 0.125f);  // a rate equal to the threshold fires nothing
    EXPECT_EQ(detected.size(), 2u);
}

TEST_F(FrameRate, AfterRegainingFocusOneFrameIsIgnoredByBoth) {
    counter->StartCount();
    counter->StartTrackLowPerformance(0, 0.5f, 30);
    hub.FireId<bool>("OnApplicationFocus", true);
    // If counted, this frame would drag the average to about 1.37 and end the window of 0.5 s at
    // once with a rate far below 30.
    Frames(1, 5.0f);  // the long frame after the pause
    Frames(6, 0.02f);
    EXPECT_DOUBLE_EQ(counter->AverageFPS(), 50);
    EXPECT_TRUE(detected.empty());
    hub.FireId<bool>("OnApplicationFocus", false);
    Frames(1, 0.02f);
    EXPECT_DOUBLE_EQ(counter->AverageFPS(), 50);
}

TEST_F(FrameRate, ARestartStopsTheWatchOnly) {
    counter->StartCount();
    counter->StartTrackLowPerformance(0, 0.1f, 30);
    hub.Fire(GameRestartedSignal{});
    EXPECT_FALSE(counter->IsTrackingLowPerformance());
    EXPECT_TRUE(counter->IsActive());
}

TEST_F(FrameRate, LateTickMeasuresTheUnscaledFrame) {
    counter->StartCount();
    rig.loop.SetTimeScale(3);
    // Scaled by 3, the frame would last 0.12 s and read as 8.33.
    rig.Frame(0.04);
    counter->LateTick();
    EXPECT_DOUBLE_EQ(counter->AverageFPS(), 25);
}

TEST(RoundHalfEven, TiesGoToTheEvenDigit) {
    // These inputs are exact in binary and so true ties; rounding half up would turn 0.125 into
    // 0.13 and 2.5 into 3.
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5, 0), 2);
    EXPECT_TRUE(std::isinf(RoundHalfEven(INFINITY, 2)));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Statistics
