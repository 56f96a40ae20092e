// The ready handshake's conditions and the event dispatcher's subscriptions.
#include <gtest/gtest.h>

#include <functional>

#include "BattleTestKit.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Tests when the client reports itself ready and how simulation events reach their subscribers.
// TrackerFixture fires the four conditions on a hub the tracker listens to, and SentCount shows
// when the command went to the session. The dispatcher test drives a session until its
// battle-start event appears, then delivers that same event repeatedly while subscriptions come
// and go. Sessions are not started by construction; each test calls Start itself.
struct TrackerFixture {
    void FireCondition(int index) {
        switch (index) {
            case 0: hub.Fire(PlayerDeckWarmedSignal{}); break;
            case 1: hub.Fire(EnemyDeckWarmedSignal{}); break;
            case 2: hub.Fire(BattleSceneLoadedSignal{}); break;
            default: hub.Fire(OnLocalPlayerInitSignal{}); break;
        }
    }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle"};
    // A member only so that the signals are declared between building the hub and building the
    // tracker; placed below the tracker, it would run too late for the tracker's constructor.
    bool declared = (DeclareBattleSignals(hub), true);
    RunnerSession session{BuiltInAssets()};
    BattleClientReadyTracker tracker{loop, hub, session};
};

TEST(BattleClientReadyTrackerTest, TheCommandGoesRightAfterTheLastConditionInAnyOrder) {
    // The last two orders repeat a condition. In {2, 0, 0, 3, 1} four signals have fired before
    // the last, but only three different ones, so a tracker that merely counted would send too
    // early.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 0, 3, 1}, {1, 3, 3, 2, 0}};
    for (const auto& order : orders) {
        TrackerFixture f;
        ASSERT_TRUE(f.session.Start());
        for (size_t i = 0; i + 1 < order.size(); ++i) f.FireCondition(order[i]);
        EXPECT_FALSE(f.tracker.AllSignalsReady());
        EXPECT_EQ(f.tracker.SentCount(), 0);
        f.FireCondition(order.back());
        EXPECT_TRUE(f.tracker.AllSignalsReady());
        EXPECT_EQ(f.tracker.SentCount(), 1);  // the simulation runs: in the same frame
        f.FireCondition(3);                   // a later arrival sends again; the simulation keeps one flag
        EXPECT_EQ(f.tracker.SentCount(), 2);
    }
}

TEST(BattleClientReadyTrackerTest, WithoutASimulationTheCommandWaitsFrameByFrame) {
    TrackerFixture f;
    for (int i = 0; i < 4; ++i) f.FireCondition(i);
    // All conditions are met but nothing can take the command, so it must stay pending; the first
    // frame after Start sends it exactly once.
    for (int i = 0; i < 5; ++i) f.loop.RunFrame(0.016);
    EXPECT_EQ(f.tracker.SentCount(), 0);
    ASSERT_TRUE(f.session.Start());
    f.loop.RunFrame(0.016);
    EXPECT_EQ(f.tracker.SentCount(), 1);
}

TEST(SimEventDispatcherTest, EachEventGoesToItsKindsLiveSubscribersInOrder) {
    // One real event to dispatch: the battle start of a short run, taken from a session.
    RunnerSession session{BuiltInAssets()};
    ASSERT_TRUE(session.Start());
    session.RunningSession()->SetPlayerData(0, *Systems::RuntimePlayer::ToByteArray(*std::make_unique<Systems::RuntimePlayer>(App::DefaultBattle::Player(0))));
    session.RunningSession()->SendCommand(std::make_unique<Commands::ClientReadyCommand>());
    std::vector<SimKit::SessionEventPtr> started;
    int ticks = 0;
    // At most 300 steps, so a battle that never starts fails the assertion below instead of
    // looping forever.
    while (started.empty() && ticks < 15 * 20) {
        session.Step();
        ++ticks;
        for (auto& e : session.RunningSession()->TakeEvents())
            if (e->As<Systems::EventOnBattleStarted>() != nullptr) started.push_back(e);
    }
    ASSERT_EQ(started.size(), 1u);
    // Taken after exactly this many ticks, for the replay at the end of the test to match.
    const uint64_t checksum = session.RunningSession()->VerifiedFrame().CalculateChecksum();

    SimEventDispatcher dispatcher;
    std::vector<std::string> calls;
    auto first = dispatcher.Subscribe<Systems::EventOnBattleStarted>([&](const auto&, const SimKit::SessionEvent&) { calls.push_back("first"); });
    auto other = dispatcher.Subscribe<Systems::EventOnAllClientsReady>([&](const auto&, const SimKit::SessionEvent&) { calls.push_back("other"); });
    SimEventSubscription second;
    second = dispatcher.Subscribe<Systems::EventOnBattleStarted>([&](const auto&, const SimKit::SessionEvent&) {
        calls.push_back("second");
        first.Dispose();  // dropped during delivery: not called again
    });
    dispatcher.Dispatch(started);
    dispatcher.Dispatch(started);
    // The first delivery calls both, and "second" drops "first"; the next reaches only "second".
    // "other" listens to another kind of event and stays silent, yet still counts as one of the
    // two subscriptions left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(dispatcher.SubscriptionCount(), 2u);
    second.Dispose();
    EXPECT_EQ(dispatcher.SubscriptionCount(), 1u);
    // Subscribed during delivery (many, while the subscribing handler runs): called from the next event on.
    first.Dispose();
    std::vector<SimEventSubscription> late;
    auto adder = dispatcher.Subscribe<Systems::EventOnBattleStarted>([&](const auto&, const SimKit::SessionEvent&) {
        calls.push_back("adder");
        for (int i = 0; i < 64; ++i)
            late.push_back(dispatcher.Subscribe<Systems::EventOnBattleStarted>([&](const auto&, const SimKit::SessionEvent&) { calls.push_back("late"); }));
    });
    calls.clear();
    dispatcher.Dispatch(*started.front());
    // Were subscribers added during delivery called at once, "late" would already appear here.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    // Dropped before the next delivery, which would otherwise add 64 more.
    adder.Dispose();
    calls.clear();
    dispatcher.Dispatch(*started.front());
    EXPECT_EQ(calls, std::vector<std::string>(64, "late"));

    // The same start data and commands reach the same frame.
    RunnerSession again{BuiltInAssets()};
    ASSERT_TRUE(again.Start());
    again.RunningSession()->SetPlayerData(0, *Systems::RuntimePlayer::ToByteArray(*std::make_unique<Systems::RuntimePlayer>(App::DefaultBattle::Player(0))));
    again.RunningSession()->SendCommand(std::make_unique<Commands::ClientReadyCommand>());
    for (int i = 0; i < ticks; ++i) again.Step();
    EXPECT_EQ(again.RunningSession()->VerifiedFrame().CalculateChecksum(), checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
