// The rewarded-ad provider over a scripted mediation service, and the director's signals around a show.
#include "client/integrations/ads/MediatedRewardedAds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/connection/ConnectionTypes.h"
#include "client/integrations/ads/AdsDirector.h"
#include "client/integrations/ads/ScriptedRewardedAdService.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Ads;

// 80 + 6 = 86 characters, the length a valid key has here. The tail brings in upper case, digits,
// '-' and '_', so the whole accepted alphabet is touched.
const std::string SdkKey = std::string(80, 'a') + "Zz09-_";
const std::string AdUnit = "0123456789abcdef";

class MediatedRewardedAdsTest : public ::testing::Test {
protected:
    // A provider whose service has finished initialising.
    MediatedRewardedAds& Started() {
        // Completing the initialisation also attaches the listener and requests the first ad, so
        // Loads() is 1 after this call while no ad is ready yet.
        service.CompleteInitialization();
        return ads;
    }
    size_t Loads() const { return static_cast<size_t>(std::count(service.calls.begin(), service.calls.end(), "LoadRewardedAd")); }
    // Frames of one second of frame time.
    void RunSeconds(int seconds) {
        // The retry delay is counted in frame time, so a test passes a minute of waiting in 60
        // calls without sleeping.
        for (int i = 0; i < seconds; ++i) loop.RunFrame(1.0);
    }

    // The capture comes first so that it already holds what the provider's constructor logs. The
    // provider comes last because it is built from the service and the loop, and so it is also
    // destroyed before them.
    Log::ScopedLogCapture logs;
    Tasks::FrameLoop loop;
    ScriptedRewardedAdService service;
    MediatedRewardedAds ads{service, loop, RewardedAdsSettings{SdkKey, AdUnit}};
};

TEST_F(MediatedRewardedAdsTest, StartsTheServiceAndLoadsOnceItIsInitialised) {
    // The constructor alone makes these two calls, the key before the start. The listener and the
    // first load wait until the service reports that it is initialised.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"SetSdkKey", "Initialize"}));
    EXPECT_EQ(service.sdkKey, SdkKey);
    EXPECT_FALSE(service.HasListener());
    Started();
    EXPECT_TRUE(service.HasListener());
    EXPECT_EQ(service.calls.back(), "LoadRewardedAd");
    EXPECT_EQ(service.adUnit, AdUnit);
    // A requested ad is not a ready one; readiness and the subscriber's call come with the loaded
    // notice.
    EXPECT_FALSE(ads.ReadyToWatchRewarded());
    int raised = 0;
    ads.SubscribeOnReadyToWatch([&] { ++raised; });
    service.DeliverLoaded();
    EXPECT_TRUE(ads.ReadyToWatchRewarded());
    EXPECT_EQ(raised, 1);
    ads.SetUserId("user-42");
    EXPECT_TRUE(service.UserIdEquals("user-42"));
    // Neither the key nor the user id reaches the log.
    for (const auto& e : logs.Entries()) {
        EXPECT_EQ(e.text.find(SdkKey), std::string::npos);
        EXPECT_EQ(e.text.find("user-42"), std::string::npos);
    }
}

TEST(RewardedAdsSettingsTest, KeyAndAdUnitMustHaveTheirForm) {
    struct Case {
        std::string key, unit;
        bool valid;
    };
    // Apart from the empty pair, each refused row breaks a single rule: the key ending in '+'
    // still has 86 characters and the unit ending in 'g' still has 16, so length cannot be what
    // refuses them.
    const Case cases[] = {
        {SdkKey, AdUnit, true},
        {SdkKey, "0123456789ABCDEF", true},
        {SdkKey.substr(1), AdUnit, false},          // 85 characters
        {SdkKey.substr(1) + "+", AdUnit, false},     // not the URL-safe alphabet
        {SdkKey, "0123456789abcdeg", false},         // not hexadecimal
        {SdkKey, "0123456789abcde", false},          // 15 digits
        {"", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ((RewardedAdsSettings{c.key, c.unit}.IsValid()), c.valid) << c.key << " " << c.unit;
}

TEST(MediatedRewardedAdsSettingsTest, InvalidSettingsLeaveTheServiceAloneAndNoAdReady) {
    Log::ScopedLogCapture logs;
    Tasks::FrameLoop loop;
    ScriptedRewardedAdService service;
    MediatedRewardedAds ads(service, loop, RewardedAdsSettings{"short", AdUnit});
    // Not even SetSdkKey is called: the settings are checked before the service is touched. A show
    // can still be asked for and is answered at once with a failure, so callers need no special
    // case for a build without ads.
    EXPECT_TRUE(service.calls.empty());
    auto show = ads.ShowRewardedAd();
    ASSERT_TRUE(show.IsDone());
    EXPECT_FALSE(show.Get().isSuccess);
    EXPECT_EQ(show.Get().error, AdNotReadyError);
    // No ads network set up is normal in a build without one: information, not an error.
    EXPECT_EQ(logs.Count(Log::LogLevel::Error), 0u);
    const auto entries = logs.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.level == Log::LogLevel::Info && e.text.find("Rewarded ads are off") != std::string::npos; }),
              1);
}

TEST_F(MediatedRewardedAdsTest, FailedLoadsWaitTwoFourEightSecondsAndASuccessStartsAgain) {
    Started();
    ASSERT_EQ(Loads(), 1u);
    const int waits[] = {2, 4, 8};
    size_t loads = 1;
    for (int wait : waits) {
        service.DeliverLoadFailed(AdServiceErrorCode::NoFill);
        // Stopping one second short proves that the reload does not come early; the single second
        // after it proves that it is not late.
        RunSeconds(wait - 1);
        EXPECT_EQ(Loads(), loads) << "reloaded before " << wait << " s";
        RunSeconds(1);
        // The increment moves the baseline along with the check: after the waits of 2, 4 and 8 s
        // it stands at 4 loads, the first one and three retries.
        EXPECT_EQ(Loads(), ++loads) << "not reloaded after " << wait << " s";
    }
    EXPECT_EQ(ads.RewardedRetryAttempt(), 3);
    service.DeliverLoaded();
    EXPECT_EQ(ads.RewardedRetryAttempt(), 0);
    service.DeliverLoadFailed(AdServiceErrorCode::NetworkError);
    // Without the reset by the successful load, the fourth failure would wait 16 s; 2 s being
    // enough shows that the series starts again.
    RunSeconds(2);
    EXPECT_EQ(Loads(), loads + 1);
    bool named = false;
    for (const auto& e : logs.Entries()) named |= e.text == "Rewarded ad failed to load with error code: NetworkError";
    EXPECT_TRUE(named);
}

TEST_F(MediatedRewardedAdsTest, TheDelayStopsGrowingAtSixtyFourSeconds) {
    Started();
    for (int i = 0; i < 8; ++i) {
        const size_t before = Loads();
        service.DeliverLoadFailed(AdServiceErrorCode::NoFill);
        // The exponent is capped at 6: the failures wait 2, 4, 8, 16, 32 and 64 s, and the seventh
        // and eighth wait 64 s again.
        const int expected = 1 << std::min(6, i + 1);
        RunSeconds(expected - 1);
        ASSERT_EQ(Loads(), before) << "failure " << i + 1;
        RunSeconds(1);
        ASSERT_EQ(Loads(), before + 1) << "failure " << i + 1;
    }
}

TEST_F(MediatedRewardedAdsTest, OutcomesOfAShow) {
    struct Case {
        const char* name;
        std::function<void(ScriptedRewardedAdService&)> notices;
        ShowAdResult expected;
    };
    // Being hidden is what ends a show that was displayed, and without the reward notice it counts
    // as dismissed. A display failure ends the show by itself, with the error's name in the text.
    const Case cases[] = {
        {"watched to the end", [](auto& s) { s.WatchToTheEnd(); }, {true, std::nullopt, AdUnit, {}}},
        {"closed early", [](auto& s) { s.DeliverDisplayed(); s.DeliverHidden(); }, {false, DismissedError, AdUnit, {}}},
        {"display failed", [](auto& s) { s.DeliverDisplayFailed(AdServiceErrorCode::AdDisplayFailed); },
         {false, "Display failed: AdDisplayFailed", AdUnit, {}}},
    };
    Started();
    for (const auto& c : cases) {
        service.DeliverLoaded();
        // Read after the loaded notice and before the show, so the difference at the end is the
        // load caused by this show. No frame runs in between: the next ad is requested at once in
        // all three cases, a display failure included.
        const size_t loads = Loads();
        auto show = ads.ShowRewardedAd();
        EXPECT_EQ(service.calls.back(), "ShowRewardedAd") << c.name;
        EXPECT_FALSE(show.IsDone()) << c.name;
        c.notices(service);
        ASSERT_TRUE(show.IsDone()) << c.name;
        EXPECT_EQ(show.Get(), c.expected) << c.name;
        EXPECT_FALSE(ads.ShowPending()) << c.name;
        EXPECT_EQ(Loads(), loads + 1) << c.name << ": the next ad is loaded";
    }
}

TEST_F(MediatedRewardedAdsTest, WithoutALoadedAdOrWhileShowingTheShowFailsAtOnce) {
    Started();
    auto notReady = ads.ShowRewardedAd();
    ASSERT_TRUE(notReady.IsDone());
    // The ad id is empty because no ad was involved, unlike the outcomes of a real show, which
    // carry the ad unit.
    EXPECT_EQ(notReady.Get(), (ShowAdResult{false, AdNotReadyError, std::nullopt, {}}));
    EXPECT_NE(service.calls.back(), "ShowRewardedAd");

    service.DeliverLoaded();
    auto first = ads.ShowRewardedAd();
    service.DeliverLoaded();  // the service has another ad while the first is on screen
    auto second = ads.ShowRewardedAd();
    // The second request fails although an ad is loaded, and it must not disturb the first: that
    // one stays pending and still gets its own result from the service's notices.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Get().isSuccess);
    EXPECT_FALSE(first.IsDone());
    service.WatchToTheEnd();
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.Get().isSuccess);
}

// --- AdsDirector ---

class ScriptedProvider final : public IAdsProvider {
public:
    bool ReadyToWatchRewarded() const override { return ready; }
    // The fixed id 7 lets a test see that the director hands back the id it was given when it
    // unsubscribes.
    int SubscribeOnReadyToWatch(std::function<void()> h) override {
        onReady = std::move(h);
        return 7;
    }
    void UnsubscribeOnReadyToWatch(int id) override { unsubscribed = id; }
    void InitSdk() override {}
    void SetUserId(const std::string& id) override { userId = id; }
    Rpc::Pending<ShowAdResult> ShowRewardedAd() override {
        // The exception leaves the call itself, so the director gets no pending result to wait
        // for. This differs from a show that ends with isSuccess false.
        if (fail) throw std::runtime_error("provider broke");
        // A new promise for each show; the test keeps the show open until it sets the value.
        promise = Rpc::Promise<ShowAdResult>();
        return promise.GetPending();
    }
    void ShowDebugger() override {}

    bool ready = true, fail = false;
    int unsubscribed = 0;
    std::string userId;
    std::function<void()> onReady;
    Rpc::Promise<ShowAdResult> promise;
};


// Both signals write to one journal, which makes their order relative to each other testable. The
// subscriptions are kept in subs for the length of the test; subs is declared after hub, so they
// are released before the hub goes.
class AdsDirectorTest : public ::testing::Test {
protected:
    AdsDirectorTest() {
        hub.DeclareSignal<Client::Network::OnAdsStatusChangeSignal>();
        hub.DeclareSignal<WatchAdsCompleteSignal>();
        subs.push_back(hub.Subscribe<Client::Network::OnAdsStatusChangeSignal>(
            std::function<void(const Client::Network::OnAdsStatusChangeSignal&)>(
                [this](const auto& s) { journal.push_back(s.IsShow ? "show" : "hide"); })));
        subs.push_back(hub.Subscribe<WatchAdsCompleteSignal>(std::function<void(const WatchAdsCompleteSignal&)>(
            [this](const auto& s) {
                journal.push_back("complete");
                completes.push_back(s);
            })));
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "Application"};
    std::vector<Signals::SignalSubscription> subs;
    std::vector<std::string> journal;
    std::vector<WatchAdsCompleteSignal> completes;
};

TEST_F(AdsDirectorTest, AShowIsFramedByTheStatusSignalsAndReportedWithItsPlace) {
    ScriptedProvider provider;
    AdsDirector director(hub, provider);
    auto task = director.ShowRewardedAds(AdsRewardType::DailyQuests);
    EXPECT_EQ(journal, (std::vector<std::string>{"show"}));
    EXPECT_FALSE(task.IsCompleted());
    // Setting the value runs the rest of the flow inside this call: hide, then complete, then the
    // task's end. No frame is needed.
    provider.promise.SetValue(ShowAdResult{true, std::nullopt, AdUnit, {}});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.GetResult().isSuccess);
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide", "complete"}));
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0].Place, AdsRewardType::DailyQuests);
    EXPECT_EQ(completes[0].Result.adId, AdUnit);
}

TEST_F(AdsDirectorTest, WithNoAdLoadedTheCompleteSignalCarriesTheFailure) {
    {
        ScriptedRewardedAdService service;
        MediatedRewardedAds provider(service, loop, RewardedAdsSettings{SdkKey, AdUnit});
        // Initialisation only requests an ad, and no loaded notice follows, so the provider
        // refuses the show. The director treats this as a finished show: the task succeeds, and
        // the failure travels in the result and in the complete signal.
        service.CompleteInitialization();
        AdsDirector director(hub, provider);
        auto task = director.ShowRewardedAds(AdsRewardType::TokenPool);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide", "complete"}));
        ASSERT_EQ(completes.size(), 1u);
        EXPECT_FALSE(completes[0].Result.isSuccess);
        EXPECT_EQ(completes[0].Result.error, AdNotReadyError);
    }
}

TEST_F(AdsDirectorTest, AProviderFailureEndsTheShowWithoutTheClosingSignals) {
    ScriptedProvider provider;
    provider.fail = true;
    {
        AdsDirector director(hub, provider);
        auto task = director.ShowRewardedAds(AdsRewardType::AutoBattle);
        ASSERT_TRUE(task.IsFaulted());
        // An exception skips both hide and complete, so a listener that reacted to show hears
        // nothing more about this one.
        EXPECT_EQ(journal, (std::vector<std::string>{"show"}));
        int reraised = 0;
        director.OnReadyToWatchRewarded.push_back([&] { ++reraised; });
        // The director remains usable after the fault: it still passes on the provider's ready
        // notice and the user id.
        provider.onReady();
        EXPECT_EQ(reraised, 1);
        director.SetUserId("u1");
        EXPECT_EQ(provider.userId, "u1");
    }
    // Checked outside the block because the director unsubscribes when it is destroyed, while the
    // provider is still alive.
    EXPECT_EQ(provider.unsubscribed, 7);
}

}  // namespace
}  // namespace Halvrek::Testing
