// Event delivery: synced events once and from verified frames only, predictions' events once and
// only while a rollback has not cancelled them, and frames kept for the events that name them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/simkit/InProcessTransport.h"
#include "tests/platform/simkit/SessionToySchema.h"

namespace {
using namespace Halvrek::SimKit;
using namespace SessionToy;

// Participant 0 under test, participant 1 sends a command every tick, with its input arriving late.
struct LateRemote {
    InProcessHub hub{2, 4};
    std::unique_ptr<InProcessTransport> t0 = hub.Connect(0);
    std::unique_ptr<InProcessTransport> t1 = hub.Connect(1);
    std::unique_ptr<SimulationSession> a;
    std::unique_ptr<SimulationSession> b;
    explicit LateRemote(int32_t syncTest = 0) {
        SessionSettings s0;
        s0.Transport = t0.get();
        s0.SyncTestTicks = syncTest;
        SessionSettings s1;
        s1.LocalPlayers = {1};
        s1.Transport = t1.get();
        a = SimulationSession::Start(MakeGame(), s0);
        b = SimulationSession::Start(MakeGame(), s1);
    }
    void Step() {
        auto note = std::make_unique<NoteCommand>();
        note->Text = "x";
        b->SendCommand(std::move(note));
        a->Step();
        b->Step();
        (void)b->TakeEvents();
        hub.Advance();
    }
};

TEST(SessionEventsTest, SyncedEventsComeOnceFromVerifiedFramesAndPredictedOnesOnce) {
    LateRemote run(3);
    std::map<int32_t, int32_t> ticks, pings, echoes;
    int32_t predictedPings = 0;
    for (int i = 0; i < 200; ++i) {
        run.Step();
        for (const SessionEventPtr& e : run.a->TakeEvents()) {
            EXPECT_EQ(e->Game(), run.a.get());
            if (const auto* t = e->As<EventTick>()) {
                EXPECT_TRUE(e->IsVerified());
                ASSERT_NE(e->RaisedFrame(), nullptr);
                EXPECT_EQ(e->RaisedFrame()->Number(), t->Number);
                EXPECT_EQ(e->Tick(), t->Number);
                ++ticks[t->Number];
            }
            if (const auto* p = e->As<EventPing>()) {
                EXPECT_EQ(e->Tick(), p->Number);
                if (!e->IsVerified()) ++predictedPings;
                ++pings[p->Number];
            }
            if (e->As<EventEcho>() != nullptr) ++echoes[e->Tick()];
        }
    }
    const int32_t verified = run.a->VerifiedTick();
    ASSERT_GT(verified, 150);
    // Every verified tick once, in order; re-simulations by prediction and by the sync test add none.
    ASSERT_EQ(static_cast<int32_t>(ticks.size()), verified);
    for (const auto& [tick, count] : ticks) EXPECT_EQ(count, 1) << tick;
    EXPECT_EQ(ticks.begin()->first, 1);
    // Pings are raised by every simulation of a tick, predicted ones many times: still one each.
    for (const auto& [tick, count] : pings) EXPECT_EQ(count, 1) << tick;
    EXPECT_GE(static_cast<int32_t>(pings.size()), verified);
    EXPECT_GT(predictedPings, 100);  // most of them were seen first on a prediction
    // Two equal events of one tick are two events, however often the tick is simulated.
    EXPECT_GE(echoes.size(), 15u);
    for (const auto& [tick, count] : echoes) EXPECT_EQ(count, 2) << tick;
}

TEST(SessionEventsTest, EventsOfCancelledPredictionsAreNotDelivered) {
    // Taken every step: the prediction that the remote player is idle shows up (it cannot be undone).
    {
        LateRemote run;
        int32_t remoteIdle = 0;
        for (int i = 0; i < 50; ++i) {
            run.Step();
            for (const auto& e : run.a->TakeEvents()) {
                if (const auto* idle = e->As<EventIdle>();
                    idle != nullptr && idle->Player == 1 && e->Tick() > 1) {
                    EXPECT_FALSE(e->IsVerified());
                    ++remoteIdle;
                }
            }
        }
        EXPECT_GT(remoteIdle, 30);
    }
    // Taken only after the late input has rolled those predictions back: none of them is delivered,
    // while the local player's idle events (never rolled back) all are.
    {
        LateRemote run;
        for (int i = 0; i < 50; ++i) run.Step();
        std::set<int32_t> localIdle;
        const int32_t verified = run.a->VerifiedTick();
        ASSERT_GT(verified, 40);
        for (const auto& e : run.a->TakeEvents()) {
            if (const auto* idle = e->As<EventIdle>()) {
                if (idle->Player == 1) {
                    // Tick 1 had no remote command; later verified ticks all had one. The ticks
                    // still predicted now may show the current prediction.
                    if (e->Tick() > 1 && e->Tick() <= verified) {
                        ADD_FAILURE() << "cancelled prediction of tick " << e->Tick();
                    }
                    if (e->Tick() > verified) {
                        EXPECT_FALSE(e->IsVerified());
                    }
                } else {
                    localIdle.insert(e->Tick());
                }
            }
        }
        EXPECT_EQ(static_cast<int32_t>(localIdle.size()), run.a->LocalTick());
    }
}

TEST(SessionEventsTest, FrameKeptForAnEventStaysValidUntilReleased) {
    SessionSettings s;
    auto session = SimulationSession::Start(MakeGame(Options{1}), s);
    ASSERT_NE(session, nullptr);
    SessionEventPtr kept;
    std::vector<int32_t> atRaise;
    for (int i = 0; i < 25; ++i) {
        session->Step();
        for (auto& e : session->TakeEvents()) {
            if (e->As<EventTally>() != nullptr) kept = e;
        }
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Tick(), 25);
    const auto list = kept->As<EventTally>()->Values;
    atRaise = kept->ReadList(list);
    ASSERT_EQ(atRaise.size(), 6u);
    const uint64_t sumAtRaise = kept->RaisedFrame()->CalculateChecksum();
    for (int i = 0; i < 200; ++i) {
        session->Step();
        (void)session->TakeEvents();
    }
    // The live frame has moved on; the kept one is still the frame of tick 25.
    EXPECT_EQ(session->VerifiedTick(), 225);
    EXPECT_EQ(kept->RaisedFrame()->Number(), 25);
    EXPECT_EQ(kept->RaisedFrame()->CalculateChecksum(), sumAtRaise);
    EXPECT_EQ(kept->ReadList(list), atRaise);
    EXPECT_EQ(*session->VerifiedChecksum(25), sumAtRaise);
    // Released: the session goes on simulating in place, and a kept event outlives its session.
    kept.reset();
    session->Step();
    (void)session->TakeEvents();
    const Frame* before = &session->VerifiedFrame();
    session->Step();
    (void)session->TakeEvents();
    EXPECT_EQ(&session->VerifiedFrame(), before);
    session->Step();
    auto events = session->TakeEvents();
    ASSERT_FALSE(events.empty());
    session.reset();
    EXPECT_GE(events.front()->RaisedFrame()->Number(), 228);
}

// A caller that keeps each step's events until the next step: every event still reads the frame of
// its own tick, the checksums are those of a caller that drops them at once, and the session copies
// into the two frames it has rather than into a new one every step.
TEST(SessionEventsTest, EventsKeptForOneStepEachKeepTheirFramesInTwoBuffers) {
    SessionSettings s;
    auto keeping = SimulationSession::Start(MakeGame(Options{1}), s);
    auto dropping = SimulationSession::Start(MakeGame(Options{1}), s);
    ASSERT_NE(keeping, nullptr);
    ASSERT_NE(dropping, nullptr);
    std::vector<SessionEventPtr> held;
    std::set<const Frame*> frames;
    int32_t checkedEvents = 0;
    for (int i = 0; i < 60; ++i) {
        keeping->Step();
        dropping->Step();
        (void)dropping->TakeEvents();
        for (const SessionEventPtr& e : held) {
            ASSERT_NE(e->RaisedFrame(), nullptr);
            EXPECT_EQ(e->RaisedFrame()->Number(), e->Tick());
            EXPECT_EQ(e->RaisedFrame()->CalculateChecksum(), *keeping->VerifiedChecksum(e->Tick()));
            ++checkedEvents;
        }
        held = keeping->TakeEvents();
        if (i >= 10) frames.insert(&keeping->VerifiedFrame());
        ASSERT_EQ(keeping->VerifiedTick(), dropping->VerifiedTick());
        EXPECT_EQ(*keeping->VerifiedChecksum(keeping->VerifiedTick()), *dropping->VerifiedChecksum(dropping->VerifiedTick()));
    }
    EXPECT_GT(checkedEvents, 10);
    EXPECT_LE(frames.size(), 2u);
}

}  // namespace
