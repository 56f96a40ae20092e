/*
 * Checks the signal hub by letting subscribers record what reaches them and comparing the record
 * after each fire. A hub must know a signal, by type alone or by type and id, before anyone can
 * subscribe to it or fire it. Synchronous signals run their subscribers inside the fire call,
 * while asynchronous ones wait in a queue until the frame loop runs a later frame. A hub built
 * over a parent also accepts the parent's signals. A subscription is a handle that ends when it is
 * disposed, reassigned or destroyed, or when its hub goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/EngineLog.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Signals {
namespace {

struct GameRestartedSignal {};
struct OpenChestSignal {
    int chest = 0;
};
struct LoadingDataSignal {
    float progress = 0;
};
struct NeverDeclaredSignal {};
enum class LoadingStage : int32_t { Connecting = 0, Loading = 1, Lobby = 2 };

// Member order matters: the loop is built from the two clocks and the hub from the loop, so each
// must be declared after what it uses and is destroyed before it.
struct SignalHubTest : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    SignalHub app{loop, "application"};
    std::vector<std::string> trace;
};

TEST_F(SignalHubTest, SynchronousSignalsReachSubscribersInOrderOverASnapshot) {
    app.DeclareSignal<OpenChestSignal>();
    SignalSubscription second;
    SignalSubscription late;
    auto first = app.Subscribe<OpenChestSignal>([&](const OpenChestSignal& s) {
        trace.push_back("first " + std::to_string(s.chest));
        // Runs again on later fires, so disposing a subscription that has already ended must do no
        // harm.
        second.Dispose(); // removed during the fire: skipped
        // Without this check each fire would assign a fresh subscription to late, ending the old
        // one, and "late" would never be heard.
        if (!late.Active())
            late = app.Subscribe<OpenChestSignal>([&](const OpenChestSignal&) { trace.push_back("late"); });
    });
    second = app.Subscribe<OpenChestSignal>([&](const OpenChestSignal&) { trace.push_back("second"); });
    // A callback may leave out the signal argument.
    auto third = app.Subscribe<OpenChestSignal>([&] { trace.push_back("third"); });
    app.Fire(OpenChestSignal{7});
    EXPECT_EQ(trace, (std::vector<std::string>{"first 7", "third"})); // the one added meanwhile waits
    trace.clear();
    app.Fire(OpenChestSignal{8});
    EXPECT_EQ(trace, (std::vector<std::string>{"first 8", "third", "late"}));
    trace.clear();
    {
        // The handle dies at the closing brace, so "scoped" must not show up in the next fire.
        SignalSubscription scoped = app.Subscribe<OpenChestSignal>([&] { trace.push_back("scoped"); });
    }
    third.Dispose();
    app.Fire(OpenChestSignal{9});
    EXPECT_EQ(trace, (std::vector<std::string>{"first 9", "late"}));
}

TEST_F(SignalHubTest, UndeclaredSignalsAreAClearErrorAndMissingSubscribersFollowTheDeclaration) {
    try {
        app.Fire(NeverDeclaredSignal{});
        FAIL() << "no error";
    } catch (const SignalException& e) {
        // The message has to name both the signal type and the hub, so that a missing declaration
        // can be traced.
        EXPECT_NE(std::string(e.what()).find("NeverDeclaredSignal"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("application"), std::string::npos) << e.what();
    }
    EXPECT_THROW((void)app.Subscribe<NeverDeclaredSignal>([] {}), SignalException);
    app.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
    app.DeclareSignal<OpenChestSignal>();
    // Declaring the same type twice on one hub is refused.
    EXPECT_THROW(app.DeclareSignal<OpenChestSignal>(), SignalException);
    Log::ScopedLogCapture log;
    app.Fire<GameRestartedSignal>(); // optional: silent
    EXPECT_TRUE(log.Entries().empty());
    app.Fire(OpenChestSignal{}); // plain: the hub's response, a log entry by default
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("OpenChestSignal"), std::string::npos);
    // The response can be changed after declaration: the same fire that logged above now throws.
    app.SetMissingSubscriberResponse(MissingSubscriberResponse::Throw);
    EXPECT_THROW(app.Fire(OpenChestSignal{}), SignalException);
}

TEST_F(SignalHubTest, ValueSignalsAreToldApartByTheirIds) {
    app.DeclareSignalWithId<std::string>("UpdateUserId");
    app.DeclareSignalWithId<bool>("OnApplicationFocus");
    app.DeclareSignalWithId<bool>("OtherFlag").OptionalSubscriber();
    auto user = app.SubscribeId<std::string>("UpdateUserId", [&](const std::string& id) { trace.push_back("user " + id); });
    auto focus = app.SubscribeId<bool>("OnApplicationFocus", [&](const bool& f) { trace.push_back(f ? "focus" : "blur"); });
    // The type is spelt out because a literal would not be deduced as std::string, the type this
    // id was declared with.
    app.FireId<std::string>("UpdateUserId", "u-42");
    app.FireId("OnApplicationFocus", false);
    app.FireId("OtherFlag", true);
    EXPECT_EQ(trace, (std::vector<std::string>{"user u-42", "blur"}));
    EXPECT_THROW(app.FireId("Unknown", true), SignalException);
    // A type without an id is a signal of its own, so the bool declarations above do not cover
    // this call.
    EXPECT_THROW(app.Fire(true), SignalException); // declared only with ids
}

TEST_F(SignalHubTest, AsynchronousSignalsArriveOnALaterFrameInFiringOrder) {
    app.DeclareSignal<LoadingDataSignal>().RunAsync();
    app.DeclareSignalWithId<LoadingStage>("LoadingStage").RunAsync();
    auto data = app.Subscribe<LoadingDataSignal>([&](const LoadingDataSignal& s) {
        trace.push_back("data " + std::to_string(static_cast<int>(s.progress)) + "@" + std::to_string(loop.FrameCount()));
        // Only 10 triggers the extra fire, so 99 does not set off another one when it arrives.
        if (s.progress == 10) app.Fire(LoadingDataSignal{99}); // fired while delivering: the next frame
    });
    auto stage = app.SubscribeId<LoadingStage>("LoadingStage", [&](const LoadingStage& s) {
        trace.push_back("stage " + std::to_string(static_cast<int>(s)) + "@" + std::to_string(loop.FrameCount()));
    });
    // Brings the loop to frame 1, so what is fired next can arrive in frame 2 at the earliest.
    loop.RunFrame(0.1);
    app.Fire(LoadingDataSignal{10});
    app.FireId("LoadingStage", LoadingStage::Loading);
    app.Fire(LoadingDataSignal{20});
    EXPECT_TRUE(trace.empty());
    // Both signal types count towards one queue, which is why their firing order survives
    // delivery.
    EXPECT_EQ(app.QueuedCount(), 3u);
    auto hook = loop.AddHook(Tasks::FrameStage::Update, [&] {
        if (loop.FrameCount() == 2) app.Fire(LoadingDataSignal{30}); // fired in frame 2: delivered in frame 3
    });
    loop.RunFrame(0.1);
    // The stage sits between the two data signals, just as it was fired; deliveries are not
    // grouped by type.
    EXPECT_EQ(trace, (std::vector<std::string>{"data 10@2", "stage 1@2", "data 20@2"}));
    loop.RunFrame(0.1);
    EXPECT_EQ(trace.size(), 5u);
    // 99 was queued during frame 2's delivery and 30 by that frame's Update hook afterwards, so 99
    // comes first.
    EXPECT_EQ(trace[3], "data 99@3");
    EXPECT_EQ(trace[4], "data 30@3");
}

TEST_F(SignalHubTest, ASceneHubSeesApplicationDeclarationsAndItsSubscriptionsEndWithIt) {
    app.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
    auto appSide = app.Subscribe<GameRestartedSignal>([&] { trace.push_back("app"); });
    std::unique_ptr<SignalSubscription> survivor; // a handle that outlives its scene
    {
        // The third argument is the parent hub. This one owns its own declarations but passes
        // signals it shares with the parent on to the parent's subscribers.
        SignalHub scene(loop, "Lobby", &app);
        scene.DeclareSignal<OpenChestSignal>();
        SignalSubscription kept = scene.Subscribe<GameRestartedSignal>([&] { trace.push_back("scene"); });
        auto chest = scene.Subscribe<OpenChestSignal>([&] { trace.push_back("chest"); });
        app.Fire<GameRestartedSignal>();
        scene.Fire<GameRestartedSignal>();
        scene.Fire(OpenChestSignal{});
        // Firing the shared signal on either hub reaches both subscribers, so "app", "scene"
        // appears twice; the chest signal is known to the scene alone.
        EXPECT_EQ(trace, (std::vector<std::string>{"app", "scene", "app", "scene", "chest"}));
        EXPECT_THROW(app.Fire(OpenChestSignal{}), SignalException); // a scene's declaration stays in the scene
        kept = SignalSubscription{}; // assigning ends the old subscription
        survivor = std::make_unique<SignalSubscription>(
            scene.Subscribe<GameRestartedSignal>([&] { trace.push_back("survivor"); }));
        trace.clear();
        app.Fire<GameRestartedSignal>();
        // "scene" is gone because kept was reassigned, while the new handle is heard in its place.
        EXPECT_EQ(trace, (std::vector<std::string>{"app", "survivor"}));
    }
    // The hub's destruction ended the subscription, so the handle must answer without touching the
    // hub.
    EXPECT_FALSE(survivor->Active());
    trace.clear();
    app.Fire<GameRestartedSignal>();
    EXPECT_EQ(trace, std::vector<std::string>{"app"});
}

} // namespace
} // namespace Halvrek::Signals

namespace Halvrek::Signals {
namespace {

// The callback destroys the very hub that is delivering to it. The hub must notice this and stop,
// neither reading its freed queue nor handing out the second signal. The handle sub also outlives
// its hub here.
TEST_F(SignalHubTest, ASubscriberThatEndsItsSceneDuringAsyncDeliveryStopsTheQueue) {
    auto scene = std::make_unique<SignalHub>(loop, "StartScene", &app);
    scene->DeclareSignal<LoadingDataSignal>().RunAsync();
    int delivered = 0;
    auto sub = scene->Subscribe<LoadingDataSignal>([&](const LoadingDataSignal&) {
        ++delivered;
        scene.reset();
    });
    scene->Fire(LoadingDataSignal{1});
    scene->Fire(LoadingDataSignal{2});
    loop.RunFrame(0.1);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(scene, nullptr);
    // A further frame shows that the loop no longer calls into the destroyed hub.
    loop.RunFrame(0.1);
}

} // namespace
} // namespace Halvrek::Signals
