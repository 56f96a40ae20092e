// Error reports (options per build kind, the stamp on every report), the crash-log start and the
// crash catcher across runs.
#include <gtest/gtest.h>

#include "client/integrations/analytics/CrashReporting.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "tests/client/integrations/analytics/ServiceDoubles.h"

namespace Halvrek::Testing {
namespace {

constexpr const char* DevDsn = "https://0123456789abcdef0123456789abcdef@reports.dev.test/12";
constexpr const char* ReleaseDsn = "https://fedcba9876543210fedcba9876543210@reports.test/345";

// Keeps a copy of the options from each Initialize call. An empty vector therefore means that the
// service was not started, and the stored beforeSend hook lets a test send a report through the
// director by hand.
struct RecordingErrorReports final : IErrorReportService {
    void Initialize(const ErrorReportOptions& o) override { options.push_back(o); }
    std::vector<ErrorReportOptions> options;
};

// Setting a name again replaces its value. The tests read through at(), which throws for a missing
// name, so a stamp that was left out fails the test too.
struct RecordedReport final : IErrorReport {
    void SetTag(const std::string& name, const std::string& value) override { tags[name] = value; }
    void SetExtra(const std::string& name, float value) override { extras[name] = value; }
    std::map<std::string, std::string> tags;
    std::map<std::string, float> extras;
};

TEST(ErrorReportDirectorTest, StartsWithTheBuildKindsDsnAndSampleRates) {
    // Both rounds pass the same pair of addresses and change just the flag. True must give DevDsn
    // with both rates at 1.0, false must give ReleaseDsn with both at 0.5.
    for (const bool development : {true, false}) {
        RecordingErrorReports service;
        FakeUserInfo user;
        ErrorReportDirector director(service, user, {DevDsn, ReleaseDsn}, development, "device-1", [] { return 3.5; });
        ASSERT_EQ(service.options.size(), 1u);
        const auto& o = service.options[0];
        EXPECT_EQ(o.dsn, development ? DevDsn : ReleaseDsn);
        EXPECT_FALSE(o.debug);
        EXPECT_DOUBLE_EQ(o.sampleRate, development ? 1.0 : 0.5);
        EXPECT_DOUBLE_EQ(o.tracesSampleRate, development ? 1.0 : 0.5);
        EXPECT_TRUE(o.androidNativeSupport && o.iosNativeSupport);
        ASSERT_TRUE(o.beforeSend);
    }
}

TEST(ErrorReportDirectorTest, StampsEveryReportWithDigestsOfTheIdsAndTheRunTime) {
    RecordingErrorReports service;
    FakeUserInfo user;
    double seconds = 3.5;
    // The clock captures seconds by reference, so a later assignment moves the time the director
    // reads. The user double is changed after construction in the same way.
    ErrorReportDirector director(service, user, {DevDsn, ReleaseDsn}, false, "device-1", [&] { return seconds; });
    RecordedReport early;
    // The hook stamps the report in place and returns the same pointer.
    EXPECT_EQ(service.options[0].beforeSend(early), &early);
    // No id has been set on the user double yet, so the tag holds the plain word and not a digest.
    EXPECT_EQ(early.tags.at("userId"), "empty");
    EXPECT_EQ(early.tags.at("deviceId"), IdDigest("device-1"));
    EXPECT_FLOAT_EQ(early.extras.at("TimeSinceGameStart"), 3.5f);

    user.info.Id = "8812";
    seconds = 90;
    RecordedReport late;
    // The same hook now gives the new id and 90 in place of 3.5. Both values must be read when a
    // report is sent, not kept from construction.
    service.options[0].beforeSend(late);
    EXPECT_EQ(late.tags.at("userId"), IdDigest("8812"));
    EXPECT_FLOAT_EQ(late.extras.at("TimeSinceGameStart"), 90.0f);
}

TEST(ErrorReportDirectorTest, AMalformedDsnLeavesReportsOff) {
    // The cases break one part at a time: nothing at all, no scheme or key, a key of 4 characters,
    // a key with a last character that is not a hexadecimal digit, no project after the slash, and
    // no host.
    const char* cases[] = {"", "reports.test/1", "https://0123@reports.test/1", "https://0123456789abcdef0123456789abcdeg@reports.test/1",
                           "https://0123456789abcdef0123456789abcdef@reports.test/", "https://0123456789abcdef0123456789abcdef@/1"};
    for (const char* dsn : cases) {
        EXPECT_FALSE(ErrorReportDirector::IsValidDsn(dsn)) << dsn;
        RecordingErrorReports service;
        FakeUserInfo user;
        // The capture has to exist before the director, since the message is logged during
        // construction.
        Log::ScopedLogCapture capture;
        // The bad address fills both slots, so the result doesn't hang on the build kind. The
        // empty clock is not called, because no hook reaches the service.
        ErrorReportDirector director(service, user, {dsn, dsn}, true, "d", {});
        EXPECT_FALSE(director.Started());
        EXPECT_TRUE(service.options.empty());
        // Normal where no report address is set: said as information, not as an error.
        EXPECT_EQ(capture.Count(Log::LogLevel::Error), 0u);
        EXPECT_EQ(capture.Count(Log::LogLevel::Info), 1u);
    }
    EXPECT_TRUE(ErrorReportDirector::IsValidDsn(ReleaseDsn));
}

TEST(CrashLogInitializerTest, StartsTheServiceOnlyWhenItsDependenciesAreAvailable) {
    RecordingCrashLog service;
    Log::ScopedLogCapture capture;
    {
        CrashLogInitializer initializer(service);
        initializer.Start();
        // The double stores the callback and answers nothing by itself. The test plays the
        // service's reply by calling pending, and an empty function would throw there.
        ASSERT_TRUE(service.pending);
        service.pending(CrashLogDependencyStatus::UnavailableMissing);
        EXPECT_EQ(service.instances, 0);
        EXPECT_EQ(capture.Count(Log::LogLevel::Error), 0u);
        ASSERT_EQ(capture.Count(Log::LogLevel::Info), 1u);
        EXPECT_NE(capture.Entries()[0].text.find("UnavailableMissing"), std::string::npos);
        // A refusal is not final: after another Start, an Available answer takes the instance
        // count from 0 to 1.
        initializer.Start();
        service.pending(CrashLogDependencyStatus::Available);
        EXPECT_EQ(service.instances, 1);
        initializer.Start();
    }
    // The double still holds the callback although the initializer is gone. A late answer must not
    // touch the dead object or obtain a second instance, so the count stays at 1.
    service.pending(CrashLogDependencyStatus::Available);
    EXPECT_EQ(service.instances, 1);
}

class CrashCatcherTest : public ::testing::Test {
protected:
    // Drops the levels and keeps the order, so a whole run of log entries can be compared with one
    // list.
    std::vector<std::string> Lines(const Log::ScopedLogCapture& capture) {
        std::vector<std::string> lines;
        for (const auto& e : capture.Entries()) lines.push_back(e.text);
        return lines;
    }
    // The one thing that passes from one catcher to the next within a test, as the stored state
    // does between two runs of the app.
    TempPrefs prefs;
    std::string trail = "\nOpenPanel:\nShop, ";
    std::function<std::string()> previousTrail = [this] { return trail; };
};

TEST_F(CrashCatcherTest, ARunEndedInTheForegroundIsReportedAtTheNextStart) {
    {
        Log::ScopedLogCapture outer;
        CrashCatcher catcher(*prefs, previousTrail);
        EXPECT_FALSE(catcher.CrashDetected());
        Log::EngineLog::Exception("bad cast in ShopMediator");
        // An Error entry reaches the log but must not replace the stored last error, which comes
        // from Exception entries.
        Log::EngineLog::Error("not an exception");
        EXPECT_EQ(prefs->GetString(CrashCatcher::LastErrorKey), "bad cast in ShopMediator");
        EXPECT_FALSE(prefs->GetString(CrashCatcher::LastStackKey).empty());
        EXPECT_EQ(Lines(outer), (std::vector<std::string>{"bad cast in ShopMediator", "not an exception"}));
        // the process dies here, in the foreground
    }
    // The block destroyed the catcher without a pause or quit notice. Destruction alone must not
    // mark the run as closed, or the next start would find nothing to report.
    prefs.Reopen();
    // Set up before the next catcher, which writes its six lines while it is being constructed.
    Log::ScopedLogCapture capture;
    CrashCatcher next(*prefs, previousTrail);
    EXPECT_TRUE(next.CrashDetected());
    const auto lines = Lines(capture);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "-----");
    EXPECT_EQ(lines[1], "last error: bad cast in ShopMediator");
    // rfind with position 0 tests for a prefix. The stack text differs between builds, so just its
    // label is compared.
    EXPECT_EQ(lines[2].rfind("last stack: ", 0), 0u);
    // The trail is one entry even though it contains line breaks, which keeps the count at six.
    EXPECT_EQ(lines[3], trail);
    EXPECT_EQ(lines[4], "-----");
    EXPECT_EQ(lines[5], "crash detected in last session");
    EXPECT_EQ(capture.Entries()[5].level, Log::LogLevel::Error);
}

// One round ends with a pause and the other with a quit; both count as a proper end.
TEST_F(CrashCatcherTest, PausedOrQuitRunsAreNotReported) {
    for (const bool quit : {false, true}) {
        {
            CrashCatcher catcher(*prefs, previousTrail);
            catcher.OnApplicationPause(true);
            catcher.OnApplicationPause(false);
            // Despite the key's name, 1 stands for a run in the foreground, and a pause or quit
            // sets it to 0. A run that ends while it is 1 is reported.
            EXPECT_EQ(prefs->GetInt(CrashCatcher::AppClosedCorrectlyKey), 1);
            if (quit)
                catcher.OnApplicationQuit();
            else
                catcher.OnApplicationPause(true);
        }
        prefs.Reopen();
        Log::ScopedLogCapture capture;
        CrashCatcher next(*prefs, previousTrail);
        EXPECT_FALSE(next.CrashDetected()) << quit;
        EXPECT_EQ(capture.Count(Log::LogLevel::Error), 0u);
        // Closes this run too, so that the next round starts on a store whose last run ended
        // properly.
        next.OnApplicationQuit();
    }
}

TEST_F(CrashCatcherTest, ASecondCatcherStaysInert) {
    Log::ScopedLogCapture capture;
    CrashCatcher first(*prefs, previousTrail);
    {
        CrashCatcher second(*prefs, previousTrail);
        EXPECT_FALSE(second.IsInstance());
        // The quit notice goes to the inert catcher, so the key must keep the 1 that belongs to
        // the first one.
        second.OnApplicationQuit();
        EXPECT_EQ(prefs->GetInt(CrashCatcher::AppClosedCorrectlyKey), 1);
    }
    // The end of the second catcher must not unhook the first, which still stores the error. The
    // capture gets the entry once, not twice.
    Log::EngineLog::Exception("after the second one went");
    EXPECT_EQ(prefs->GetString(CrashCatcher::LastErrorKey), "after the second one went");
    EXPECT_EQ(capture.Count(Log::LogLevel::Exception), 1u);
}

// On scene objects the engine's pause and quit notices reach the live catcher; a second one takes its
// object with it.
TEST_F(CrashCatcherTest, OnSceneObjectsTheEnginesNoticesReachTheOneCatcher) {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::GameObject& first = world.CreateGameObject("Catcher");
    auto& catcher = first.AddComponent<CrashCatcher>(*prefs, previousTrail);
    Engine::GameObject& second = world.CreateGameObject("Catcher2");
    second.AddComponent<CrashCatcher>(*prefs, previousTrail);
    // The whole object is gone as soon as AddComponent returns, so the reference that call gave
    // back is not kept.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_TRUE(catcher.IsInstance());
    struct Step {
        std::function<void()> notice;
        int32_t closedCorrectly;
    };
    // The order matters: resuming needs a pause before it, and quitting comes last. The key goes
    // 0, 1, 0.
    const std::vector<Step> steps{{[&] { world.SetApplicationPaused(true); }, 0},
                                  {[&] { world.SetApplicationPaused(false); }, 1},
                                  {[&] { world.QuitApplication(); }, 0}};
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].notice();
        EXPECT_EQ(prefs->GetInt(CrashCatcher::AppClosedCorrectlyKey), steps[i].closedCorrectly) << i;
    }
    // A destroyed object's catcher ends at once, not when the frame frees it: a new one takes its place.
    world.Destroy(first);
    // No frame of the loop has run since Destroy, so the place must already be free here.
    Engine::GameObject& third = world.CreateGameObject("Catcher3");
    EXPECT_TRUE(third.AddComponent<CrashCatcher>(*prefs, previousTrail).IsInstance());
    EXPECT_FALSE(third.IsDestroyed());
}

// The catcher listens beside the sink: a sink set after it and put back after it went neither hides
// entries from it nor is left pointing at it.
TEST_F(CrashCatcherTest, ASinkSwappedAroundTheCatchersLifeKeepsBothWorking) {
    Log::ScopedLogCapture outer;
    // Held by pointer so that the test can end the catcher while the inner capture is still in
    // place.
    auto catcher = std::make_unique<CrashCatcher>(*prefs, previousTrail);
    {
        Log::ScopedLogCapture inner;
        Log::EngineLog::Exception("thrown under the inner sink");
        EXPECT_EQ(prefs->GetString(CrashCatcher::LastErrorKey), "thrown under the inner sink");
        catcher.reset();
        Log::EngineLog::Exception("after the catcher went");
        // The inner capture gets the entry from before the catcher's end and the one after it. The
        // outer capture gets neither, which is why it counts 1 at the end.
        EXPECT_EQ(inner.Count(Log::LogLevel::Exception), 2u);
    }
    Log::EngineLog::Exception("back to the outer sink");
    // With the catcher gone nothing updates the store, so the key keeps the text from its
    // lifetime.
    EXPECT_EQ(prefs->GetString(CrashCatcher::LastErrorKey), "thrown under the inner sink");
    ASSERT_EQ(outer.Count(Log::LogLevel::Exception), 1u);
    EXPECT_EQ(outer.Entries().back().text, "back to the outer sink");
}

}  // namespace
}  // namespace Halvrek::Testing
