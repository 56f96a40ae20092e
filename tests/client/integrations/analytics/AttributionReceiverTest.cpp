// The attribution receiver's milestones and play-time minutes, and the callback object's start and
// conversion data.
#include <gtest/gtest.h>

#include "client/integrations/ads/ShowAdResult.h"
#include "client/integrations/analytics/AttributionReceiver.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"
#include "tests/client/integrations/analytics/ServiceDoubles.h"

namespace Halvrek::Testing {
namespace {

using Client::AnalyticEvents;

// Checks how the attribution receiver turns game events, signals and time in focus into calls on
// an attribution service, and how the callback object starts that service and passes conversion
// data to the user info. The recording service keeps events apart from its other calls, so tests
// can compare milestones without the start-up noise. StartProcess imitates a restart by rebuilding
// the loop, hub and receiver, while the clocks, preferences, service and user live on. Recorded
// events therefore add up over sessions, and what a new receiver knows of earlier ones has to come
// from the preferences.
struct RecordingAttribution final : IAttributionService {
    void SetDebug(bool on) override { calls.push_back(on ? "debug on" : "debug off"); }
    void Initialize(const std::string& devKey, const std::string& appId, IAttributionCallbacks& cb) override {
        calls.push_back("init " + devKey + " " + appId);
        // Only the address is kept, so the callback object must outlive each call a test makes
        // through this pointer.
        callbacks = &cb;
    }
    void Start() override { calls.push_back("start"); }
    void SendEvent(const std::string& name, const AttributionValues& values) override {
        std::string line = name;
        // A pair with empty key and value prints as [=], while an empty map leaves the bare name,
        // as with ad_viewed_4_times.
        for (const auto& [k, v] : values) line += " [" + k + "=" + v + "]";
        events.push_back(line);
    }
    void Log(const std::string& tag, const std::string& text) override { calls.push_back("log " + tag + " " + text); }
    std::vector<std::string> calls, events;
    IAttributionCallbacks* callbacks = nullptr;
};

class AttributionReceiverTest : public ::testing::Test {
protected:
    // A new process: a new loop whose real time starts at zero, on the same preferences file.
    std::unique_ptr<AttributionAnalyticsReceiver> StartProcess() {
        // Torn down in reverse order of dependence: the receiver was built on the hub and loop,
        // and the hub on the loop. Replacing the loop first would destroy it under a hub that
        // still refers to it.
        receiver.reset();
        hubPtr.reset();
        loop = std::make_unique<Tasks::FrameLoop>(realtime, wall);
        hubPtr = std::make_unique<Signals::SignalHub>(*loop, "attribution");
        hubPtr->DeclareSignal<Client::FinishBattleAnalyticsSignal>();
        hubPtr->DeclareSignal<Client::TutorialStepCompletedSignal>();
        hubPtr->DeclareSignal<Client::Integrations::Ads::WatchAdsCompleteSignal>();
        hubPtr->DeclareSignalWithId<bool>("OnApplicationFocus");
        // Reopened before the receiver is built, so that the new receiver starts from what the
        // previous process stored.
        prefs.Reopen();
        auto r = std::make_unique<AttributionAnalyticsReceiver>(service, *hubPtr, *loop, *prefs, user);
        r->Initialize("42");
        return r;
    }
    // Frames of one second each, in focus.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Both clocks move before the frame runs, so the frame already sees the new second.
            realtime.AdvanceSeconds(1);
            wall.Advance(Wire::TimeSpan::FromSeconds(1));
            loop->RunFrame();
        }
    }
    std::vector<std::string> Timers() const {
        std::vector<std::string> t;
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        for (const auto& e : service.events)
            if (e.rfind("timer", 0) == 0) t.push_back(e);
        return t;
    }

    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    std::unique_ptr<Tasks::FrameLoop> loop;
    std::unique_ptr<Signals::SignalHub> hubPtr;
    TempPrefs prefs;
    RecordingAttribution service;
    FakeUserInfo user;
    std::unique_ptr<AttributionAnalyticsReceiver> receiver;
};

TEST_F(AttributionReceiverTest, PlayMinutesCarryOverIntoTheNextSession) {
    receiver = StartProcess();
    // 210 seconds are three full minutes and 30 seconds over. After the restart 25 more make 55,
    // still short of a minute, and the next 10 make 65 and give minute 4.
    Play(210);
    EXPECT_EQ(Timers(), (std::vector<std::string>{"timer [minute=1]", "timer [minute=2]", "timer [minute=3]"}));
    receiver = StartProcess();
    Play(25);
    EXPECT_EQ(Timers().size(), 3u);
    Play(10);
    EXPECT_EQ(Timers().back(), "timer [minute=4]");
}

TEST_F(AttributionReceiverTest, TimeOutOfFocusIsNotPlayTime) {
    receiver = StartProcess();
    Play(30);
    hubPtr->FireId<bool>("OnApplicationFocus", false);
    // Counted as play, these 600 seconds would give ten minutes. Instead the 30 before and the 25
    // after make 55, and the last 10 reach the first minute.
    Play(600);
    hubPtr->FireId<bool>("OnApplicationFocus", true);
    EXPECT_TRUE(Timers().empty());
    Play(25);
    EXPECT_TRUE(Timers().empty());
    Play(10);
    EXPECT_EQ(Timers(), std::vector<std::string>{"timer [minute=1]"});
}

TEST_F(AttributionReceiverTest, APileOfSecondsGivesOneEventAndCarriesTheRest) {
    receiver = StartProcess();
    // 130 seconds hold two full minutes, reported once as the new total, with 10 left over. Adding
    // 49 makes 59 and sends nothing; one more second completes minute 3.
    realtime.AdvanceSeconds(130);
    receiver->SendTimerEvent();
    EXPECT_EQ(Timers(), std::vector<std::string>{"timer [minute=2]"});
    realtime.AdvanceSeconds(49);
    receiver->SendTimerEvent();
    EXPECT_EQ(Timers().size(), 1u);
    realtime.AdvanceSeconds(1);
    receiver->SendTimerEvent();
    EXPECT_EQ(Timers().back(), "timer [minute=3]");
}

TEST_F(AttributionReceiverTest, NoMinuteIsReportedAfterTheHourInAnySession) {
    receiver = StartProcess();
    // 3570 seconds give minute 59 and leave 30.
    realtime.AdvanceSeconds(59 * 60 + 30);
    receiver->SendTimerEvent();
    EXPECT_EQ(Timers().back(), "timer [minute=59]");
    // With the 30 left over this makes 230 seconds, or three more minutes, but the total stops at
    // 60 instead of reaching 62. The cap also holds after the restart, where 400 seconds add no
    // event.
    realtime.AdvanceSeconds(200);
    receiver->SendTimerEvent();
    EXPECT_EQ(Timers().back(), "timer [minute=60]");
    receiver->SendTimerEvent();
    receiver = StartProcess();
    Play(400);
    EXPECT_EQ(Timers().size(), 2u);
    EXPECT_EQ(receiver->AllGameTimeInMinute(), 60);
}

TEST_F(AttributionReceiverTest, MilestoneEvents) {
    receiver = StartProcess();
    // The arena doesn't reach the service: the expected event carries only the empty pair. The
    // unnumbered BattleStart and the string key "BattleStart2" send nothing.
    receiver->SendEvent(AnalyticEvents::BattleStart1, AnalyticParameters{{"Arena", 1}});
    receiver->SendEvent(AnalyticEvents::BattleStart3);
    receiver->SendEvent(AnalyticEvents::BattleStart);
    receiver->SendEvent(std::string("BattleStart2"));
    // Positive steps are reported with their number, -2 means the tutorial is finished, and -1
    // sends nothing.
    for (const int step : {-1, 1, 2, -2}) hubPtr->Fire(Client::TutorialStepCompletedSignal{step});
    hubPtr->Fire(Client::FinishBattleAnalyticsSignal{"b", "Lose", 4, {}, 60, false});
    EXPECT_EQ(service.events, (std::vector<std::string>{"BattleStart1 [=]", "BattleStart3 [=]", "tutorial [step=1]", "tutorial [step=2]",
                                                        "tutorial_finish [=]", "progress [level=4] [status=Lose]"}));
}

TEST_F(AttributionReceiverTest, TheFourthAdViewIsSentOncePerInstallation) {
    receiver = StartProcess();
    // The number of views is read from the user info, not counted from signals, so the test sets
    // it before firing.
    user.info.AdsWatchCount = 3;
    hubPtr->Fire(Client::Integrations::Ads::WatchAdsCompleteSignal{});
    EXPECT_TRUE(service.events.empty());
    user.info.AdsWatchCount = 4;
    hubPtr->Fire(Client::Integrations::Ads::WatchAdsCompleteSignal{});
    hubPtr->Fire(Client::Integrations::Ads::WatchAdsCompleteSignal{});
    EXPECT_EQ(service.events, std::vector<std::string>{"ad_viewed_4_times"});
    receiver = StartProcess();
    // The user's count is still 4 here, so only the stored flag keeps the event from being sent
    // again.
    EXPECT_TRUE(receiver->IsOnWatchNTimes());
    hubPtr->Fire(Client::Integrations::Ads::WatchAdsCompleteSignal{});
    EXPECT_EQ(service.events.size(), 1u);
}

TEST(AttributionCallbackObjectTest, StartsTheServiceOnceAndPassesConversionDataOn) {
    RecordingAttribution service;
    FakeUserInfo user;
    AttributionCallbackObject first(service, "dev-key", "app-id");
    // The first object built becomes the instance. The second resolves its dependencies without
    // touching the service, so the calls below appear once and in the order debug, init, start.
    AttributionCallbackObject second(service, "dev-key", "app-id");
    EXPECT_TRUE(first.IsInstance());
    EXPECT_FALSE(second.IsInstance());
    first.ResolveDependencies(user);
    second.ResolveDependencies(user);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"debug off", "init dev-key app-id", "start"}));
    ASSERT_EQ(service.callbacks, &first);

    // Values arrive as optional text: the JSON null becomes an empty optional and the number 3
    // becomes "3".
    service.callbacks->onConversionDataSuccess(R"({"af_status":"Non-organic","campaign":"spring","adset_id":null,"clicks":3})");
    ASSERT_EQ(user.conversions.size(), 1u);
    const auto& d = user.conversions[0];
    EXPECT_EQ(d.at("af_status"), "Non-organic");
    EXPECT_EQ(d.at("campaign"), "spring");
    EXPECT_EQ(d.at("adset_id"), std::nullopt);
    EXPECT_EQ(d.at("clicks"), "3");

    Log::ScopedLogCapture capture;
    // Unparsable data is not passed on, so the user still has one conversion; a reported failure
    // goes only to the service's log.
    service.callbacks->onConversionDataSuccess("not json");
    service.callbacks->onConversionDataFail("timeout");
    EXPECT_EQ(user.conversions.size(), 1u);
    EXPECT_EQ(service.calls.back(), "log didReceiveConversionDataWithError timeout");
}

}  // namespace
}  // namespace Halvrek::Testing
