// The application scope's analytics front end, its receivers over the offline stand-ins of the outside
// services, the stored user info and its getter values, the game-state trail and the error reports.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/AnalyticsReceivers.h"
#include "client/integrations/analytics/AttributionReceiver.h"
#include "client/integrations/analytics/CrashReporting.h"
#include "client/integrations/analytics/GameStateDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/battle/hud/FPSCounter.h"
#include "client/integrations/device/StoreReviewDirector.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace A = Integrations::Analytics;

using AnalyticsServicesTest = Testing::SignedInApplicationTest;

TEST_F(AnalyticsServicesTest, TheAnalyticsServicesResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("AnalyticsDirector", [&] { return app.Resolve<A::AnalyticsDirector>(); }, typeid(A::AnalyticsDirector)),
        row("EventAnalyticsDirector", [&] { return app.Resolve<A::EventAnalyticsDirector>(); }, typeid(A::EventAnalyticsDirector)),
        row("GameAnalyticsDirector", [&] { return app.Resolve<A::GameAnalyticsDirector>(); }, typeid(A::GameAnalyticsDirector)),
        row("CrashLogAnalyticsReceiver", [&] { return app.Resolve<A::CrashLogAnalyticsReceiver>(); }, typeid(A::CrashLogAnalyticsReceiver)),
        row("DebugAnalyticsReceiver", [&] { return app.Resolve<A::DebugAnalyticsReceiver>(); }, typeid(A::DebugAnalyticsReceiver)),
        row("AttributionAnalyticsReceiver", [&] { return app.Resolve<A::AttributionAnalyticsReceiver>(); },
            typeid(A::AttributionAnalyticsReceiver)),
        row("UserInfoDirector", [&] { return app.Resolve<A::UserInfoDirector>(); }, typeid(A::UserInfoDirector)),
        row("IAnalyticsUserInfo", [&] { return app.Resolve<A::IAnalyticsUserInfo>(); }, typeid(A::UserInfoDirector)),
        row("IUserInfoDirector", [&] { return app.Resolve<IUserInfoDirector>(); }, typeid(MigrationUserInfo)),
        row("GameStateDirector", [&] { return app.Resolve<A::GameStateDirector>(); }, typeid(A::GameStateDirector)),
        row("IGameStateDirector", [&] { return app.Resolve<UI::IGameStateDirector>(); }, typeid(A::GameStateDirector)),
        row("ErrorReportDirector", [&] { return app.Resolve<A::ErrorReportDirector>(); }, typeid(A::ErrorReportDirector)),
        row("IEventAnalyticsService", [&] { return app.Resolve<A::IEventAnalyticsService>(); }, typeid(OfflineEventAnalytics)),
        row("IGameAnalyticsService", [&] { return app.Resolve<A::IGameAnalyticsService>(); }, typeid(OfflineGameAnalytics)),
        row("ICrashLogService", [&] { return app.Resolve<A::ICrashLogService>(); }, typeid(OfflineCrashLog)),
        row("IErrorReportService", [&] { return app.Resolve<A::IErrorReportService>(); }, typeid(OfflineErrorReports)),
        row("IAttributionService", [&] { return app.Resolve<A::IAttributionService>(); }, typeid(OfflineAttribution)),
        row("CrashLogInitializer", [&] { return app.Resolve<A::CrashLogInitializer>(); }, typeid(A::CrashLogInitializer)),
        row("AttributionCallbackObject", [&] { return app.Resolve<A::AttributionCallbackObject>(); }, typeid(A::AttributionCallbackObject)),
        row("FrameTuningWrapper", [&] { return app.Resolve<Integrations::Device::FrameTuningWrapper>(); },
            typeid(Integrations::Device::FrameTuningWrapper)),
        row("IPerformanceTuner", [&] { return app.Resolve<Integrations::Device::IPerformanceTuner>(); }, typeid(OfflinePerformanceTuner)),
        row("FPSCounter", [&] { return app.Resolve<Battle::Statistics::FPSCounter>(); }, typeid(Battle::Statistics::FPSCounter)),
    };
    Testing::ExpectRealAndSingle(table);
    // The front end's receivers, in the order it is given them.
    std::vector<std::type_index> receivers;
    for (const auto& r : app.ResolveAll<A::IAnalyticsReceiver>()) {
        const A::IAnalyticsReceiver& receiver = *r;
        receivers.emplace_back(typeid(receiver));
    }
    EXPECT_EQ(receivers, (std::vector<std::type_index>{typeid(A::EventAnalyticsDirector), typeid(A::GameAnalyticsDirector),
                                                       typeid(A::CrashLogAnalyticsReceiver), typeid(A::DebugAnalyticsReceiver),
                                                       typeid(A::AttributionAnalyticsReceiver)}));
    EXPECT_EQ(app.Resolve<A::GameStateDirector>().get(), dynamic_cast<A::GameStateDirector*>(app.Resolve<UI::IGameStateDirector>().get()));
    EXPECT_TRUE(app.ResolveValue<bool>("ActivateAnalytics"));
    // No report address is configured: error reports stay off.
    EXPECT_FALSE(app.Resolve<A::ErrorReportDirector>()->Started());
    // The attribution service was started once, by the one callback object of the process.
    EXPECT_TRUE(app.Resolve<A::AttributionCallbackObject>()->IsInstance());
}

// The frame-rate counter is measured after every frame's late update, by the container; the tuner's
// wrapper starts the tuner a few frames after it is made.
TEST_F(AnalyticsServicesTest, TheFrameRateCounterMeasuresEveryFrameAndTheTunerStarts) {
    auto counter = App().Resolve<Battle::Statistics::FPSCounter>();
    counter->StartCount();
    auto tuning = App().Resolve<Integrations::Device::FrameTuningWrapper>();
    EXPECT_FALSE(tuning->Started());
    for (int i = 0; i < 6; ++i) Frame();
    // Frames of 0.1 s: 10 frames a second.
    EXPECT_NEAR(counter->AverageFPS(), 10.0, 0.01);
    EXPECT_TRUE(tuning->Started());
}

// An event fired before anyone is signed in waits; the user's id starts the receivers, and the event
// then reaches them in their order: the event service, the game service, then attribution.
TEST_F(AnalyticsServicesTest, AnAnalyticsSignalReachesTheReceiversInOrderOnceTheUserIsKnown) {
    auto analytics = App().Resolve<A::AnalyticsDirector>();
    auto journal = App().Resolve<OfflineAnalyticsJournal>();
    App().Hub()->Fire(AnalyticSignal{AnalyticEvents::BattleStart1, {}});
    EXPECT_FALSE(analytics->IsInitialized());
    EXPECT_EQ(analytics->CachedCount(), 1u);
    EXPECT_TRUE(journal->Entries().empty());

    App().Hub()->FireId<std::string>("UpdateUserId", "31337");
    ASSERT_TRUE(FramesUntil([&] { return analytics->IsInitialized(); }, 5));
    EXPECT_EQ(analytics->CachedCount(), 0u);
    EXPECT_EQ(journal->Entries(), (std::vector<std::string>{"event: Battle start1", "game: Battle start1", "attribution: BattleStart1"}));
    // The user info heard the same id.
    EXPECT_EQ(App().Resolve<A::UserInfoDirector>()->UserId(), "31337");
}

// The four values are read from the user info on every request: a new id shows at once, and the next
// run over the same stored profile is no longer the first session.
TEST_F(AnalyticsServicesTest, TheUserInfoValuesFollowTheStoredProfile) {
    EXPECT_EQ(App().ResolveValue<std::string>("UserId"), "empty");
    EXPECT_TRUE(App().ResolveValue<bool>("IsFirstSession"));
    EXPECT_TRUE(App().ResolveValue<bool>("IsFirstDay"));
    EXPECT_FALSE(App().ResolveValue<bool>("ClientVersionWasUpdated"));
    App().Hub()->FireId<std::string>("UpdateUserId", "player-7");
    EXPECT_EQ(App().ResolveValue<std::string>("UserId"), "player-7");

    // The same device an hour later.
    Tasks::DestroyDetachedTasks();
    client.reset();
    Tasks::DestroyDetachedTasks();
    wall.Advance(Wire::TimeSpan::FromHours(1));
    Make();
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    EXPECT_EQ(App().ResolveValue<std::string>("UserId"), "player-7");
    EXPECT_FALSE(App().ResolveValue<bool>("IsFirstSession"));
    EXPECT_TRUE(App().ResolveValue<bool>("IsFirstDay"));
    EXPECT_FALSE(App().ResolveValue<bool>("ClientVersionWasUpdated"));
    EXPECT_EQ(App().Resolve<IUserInfoDirector>()->OldVersion(), App().Resolve<A::UserInfoDirector>()->Info().Version);
}

// The user info's device properties come from this machine: its memory (more than nothing) and whether
// the client runs as a 64-bit program.
TEST_F(AnalyticsServicesTest, TheUserInfosDeviceMemoryAnd64BitFlagAreTheMachines) {
    const A::UserProperties properties = App().Resolve<A::UserInfoDirector>()->GetUserInfoForEventAnalytics();
    auto value = [&](const std::string& name) -> const A::PropertyValue* {
        for (const auto& [key, v] : properties)
            if (key == name) return &v;
        return nullptr;
    };
    const A::PropertyValue* memory = value("DeviceRAM");
    ASSERT_NE(memory, nullptr);
    ASSERT_TRUE(std::holds_alternative<int64_t>(*memory));
    EXPECT_GT(std::get<int64_t>(*memory), 0);
    const A::PropertyValue* wide = value("IsAMR64");
    ASSERT_NE(wide, nullptr);
    ASSERT_TRUE(std::holds_alternative<bool>(*wide));
    EXPECT_EQ(std::get<bool>(*wide), sizeof(void*) == 8);
}

} // namespace
} // namespace Halvrek::Client
