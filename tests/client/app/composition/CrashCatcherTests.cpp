// The application scope's crash catcher: on its own object that survives scene loads, it follows the
// engine's pause and quit notices, keeps the last exception, and at the next start tells whether the
// previous run ended in the foreground, with that run's trail.
#include <gtest/gtest.h>

#include "client/integrations/analytics/CrashReporting.h"
#include "client/integrations/analytics/GameStateDirector.h"
#include "client/app/composition/CrashCatcherObject.h"
#include "platform/log/EngineLog.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace A = Integrations::Analytics;

struct CrashCatcherTest : Testing::CompositionRig, ::testing::Test {
    void Start() {
        Make();
        ASSERT_EQ(client->StartApplication(), std::vector<std::string>{});
    }
    // The run ends without a quit notice, as a crash or a kill ends it.
    void End() {
        Tasks::DestroyDetachedTasks();
        client.reset();
        Tasks::DestroyDetachedTasks();
    }
    int32_t ClosedCorrectly() { return client->PrefsStore().GetInt(A::CrashCatcher::AppClosedCorrectlyKey, -1); }
    static std::vector<std::string> Lines(const Log::ScopedLogCapture& capture) {
        std::vector<std::string> lines;
        for (const auto& e : capture.Entries()) lines.push_back(e.text);
        return lines;
    }
};

TEST_F(CrashCatcherTest, TheCatcherFollowsTheEnginesNoticesOnAnObjectThatOutlastsScenes) {
    Start();
    auto holder = client->Application().Resolve<CrashCatcherObject>();
    ASSERT_NE(holder->Catcher(), nullptr);
    EXPECT_TRUE(holder->Catcher()->IsInstance());
    Engine::GameObject* object = world.Find(CrashCatcherObject::ObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->scene(), &world.persistentScene());
    EXPECT_EQ(ClosedCorrectly(), 1);
    struct Step {
        const char* notice;
        std::function<void()> send;
        int32_t closedCorrectly;
    };
    const std::vector<Step> steps{{"pause", [&] { world.SetApplicationPaused(true); }, 0},
                                  {"resume", [&] { world.SetApplicationPaused(false); }, 1},
                                  {"quit", [&] { world.QuitApplication(); }, 0}};
    for (const auto& s : steps) {
        s.send();
        EXPECT_EQ(ClosedCorrectly(), s.closedCorrectly) << s.notice;
    }
    holder.reset();
    End();
    EXPECT_EQ(world.Find(CrashCatcherObject::ObjectName), nullptr);
}

TEST_F(CrashCatcherTest, ARunEndedInTheForegroundIsReportedWithItsTrailAndAPausedOneIsNot) {
    Start();
    client->Application().Resolve<A::GameStateDirector>()->SendEvent(A::GameStateEventType::OpenPanel, "ShopMediatorUI");
    Log::EngineLog::Exception("bad product record");
    EXPECT_EQ(client->PrefsStore().GetString(A::CrashCatcher::LastErrorKey, ""), "bad product record");
    End();

    // The next start reads the mark the first run left, and writes what it knew then.
    {
        Log::ScopedLogCapture capture;
        Start();
        EXPECT_TRUE(client->Application().Resolve<CrashCatcherObject>()->Catcher()->CrashDetected());
        const auto lines = Lines(capture);
        const auto first = std::find(lines.begin(), lines.end(), "-----");
        ASSERT_NE(first, lines.end());
        ASSERT_GE(lines.end() - first, 6);
        EXPECT_EQ(first[1], "last error: bad product record");
        EXPECT_EQ(first[2].rfind("last stack: ", 0), 0u);
        EXPECT_NE(first[3].find("OpenPanel:\nShopMediatorUI, "), std::string::npos) << first[3];
        EXPECT_EQ(first[4], "-----");
        EXPECT_EQ(first[5], "crash detected in last session");
        EXPECT_EQ(capture.Entries()[static_cast<size_t>(first - lines.begin()) + 5].level, Log::LogLevel::Error);
    }
    world.SetApplicationPaused(true);
    End();

    Log::ScopedLogCapture capture;
    Start();
    EXPECT_FALSE(client->Application().Resolve<CrashCatcherObject>()->Catcher()->CrashDetected());
    const auto lines = Lines(capture);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "crash detected in last session"), 0);
}

} // namespace
} // namespace Halvrek::Client
