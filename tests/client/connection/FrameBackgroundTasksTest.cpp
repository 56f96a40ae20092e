// The frame-loop background tasks: the first run after the delay, then every five seconds until
// stopped, and the expiry that ends a task for good.
#include "client/connection/FrameBackgroundTasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvrek::Testing {
namespace {

using Client::Network::FrameBackgroundTasks;

// Drives the background tasks through simulated time and reads their history from a text log. Run
// steps the loop in small fixed frames, and Start registers a task whose two callbacks append
// their id to the log, a run also its time cut to whole seconds.
struct FrameBackgroundTasksTest : ::testing::Test {
    void Run(double seconds, double dt = 0.1) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number
        // loses no frame: 4.9 s at 0.1 s gives 49.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) loop.RunFrame(dt);
    }
    int32_t Start(int32_t delayMs) {
        return tasks.StartTask(
            delayMs, [this](int32_t id) { log.push_back("run " + std::to_string(id) + " at " + std::to_string(static_cast<int>(loop.UnscaledTime()))); },
            [this](int32_t id) { log.push_back("expired " + std::to_string(id)); });
    }
    Tasks::FrameLoop loop;
    FrameBackgroundTasks tasks{loop};
    std::vector<std::string> log;
};

TEST_F(FrameBackgroundTasksTest, ATaskRunsAfterItsDelayThenEveryFiveSecondsUntilStopped) {
    const int32_t id = Start(5000);
    EXPECT_EQ(id, 1);
    Run(4.9);
    EXPECT_TRUE(log.empty());
    // Two more frames reach 5.1 s, which leaves a frame of slack if the summed steps fall just
    // short of 5.0.
    Run(0.2);
    Run(10.0);
    EXPECT_EQ(log, (std::vector<std::string>{"run 1 at 5", "run 1 at 10", "run 1 at 15"}));
    tasks.StopTask(id);
    EXPECT_FALSE(tasks.IsRunning(id));
    Run(20);
    EXPECT_EQ(log.size(), 3u);
    tasks.StopTask(id);  // stopping twice, or an unknown id, is nothing
    tasks.StopTask(77);
}

TEST_F(FrameBackgroundTasksTest, ATaskStoppedBeforeItsDelayNeverRuns) {
    const int32_t first = Start(5000);
    const int32_t second = Start(5000);
    EXPECT_NE(first, second);
    Run(3);
    tasks.StopTask(first);
    // The clock ends at 6 s, past both due times but before the second task's next run at 10 s.
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"run 2 at 5"}));
}

TEST_F(FrameBackgroundTasksTest, ATaskExpiresOnceAndIsGone) {
    const int32_t id = Start(5000);
    // Half-second frames keep the long wait short and are still far finer than the five seconds
    // between runs.
    Run(FrameBackgroundTasks::ExpireSeconds + 1, 0.5);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "expired 1");
    EXPECT_EQ(std::count(log.begin(), log.end(), "expired 1"), 1);
    EXPECT_FALSE(tasks.IsRunning(id));
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(FrameBackgroundTasksTest, ATaskMayStopItselfOrStartAnotherWhileItRuns) {
    int32_t self = 0;
    self = tasks.StartTask(0, [&](int32_t id) {
        log.push_back("once " + std::to_string(id));
        // The task is removed and another added from inside its own callback, so the service must
        // cope with its tasks changing while it runs one.
        tasks.StopTask(id);
        Start(1000);
    }, {});
    // This makes 15 or 16 frames: enough for the second task, due a second after the first ran,
    // and too few for its repeat.
    Run(1.55);
    EXPECT_EQ(log, (std::vector<std::string>{"once 1", "run 2 at 1"}));
    EXPECT_FALSE(tasks.IsRunning(self));
}

}  // namespace
}  // namespace Halvrek::Testing
