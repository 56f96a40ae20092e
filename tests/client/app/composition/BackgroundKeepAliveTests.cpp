// The hub's keep-alive while the window is out of focus, over the application's own background tasks:
// five seconds after the focus goes the hub is asked whether it is alive, and again every five seconds;
// the focus coming back ends the task.
#include <gtest/gtest.h>

#include "client/connection/FrameBackgroundTasks.h"
#include "platform/log/EngineLog.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using BackgroundKeepAliveTest = Testing::SignedInApplicationTest;

size_t CountLines(const Log::ScopedLogCapture& log, const std::string& text) {
    size_t n = 0;
    for (const auto& e : log.Entries()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(BackgroundKeepAliveTest, OutOfFocusTheHubIsKeptAliveUntilTheFocusReturns) {
    auto tasks = std::dynamic_pointer_cast<Network::FrameBackgroundTasks>(App().Resolve<Network::IBackgroundTaskService>());
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(LoadModel());  // the hub is connected
    Log::ScopedLogCapture log;
    world.SetApplicationFocus(false);
    EXPECT_EQ(tasks->RunningCount(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return CountLines(log, "Background IsAlive: True") >= 2; }, 30));
    world.SetApplicationFocus(true);
    EXPECT_EQ(tasks->RunningCount(), 0u);
    const size_t answered = CountLines(log, "Background IsAlive");
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_EQ(CountLines(log, "Background IsAlive"), answered) << "no keep-alive once in focus";
}

} // namespace
} // namespace Halvrek::Client
