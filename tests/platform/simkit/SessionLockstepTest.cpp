// Two participants over the in-process transport: they must agree on every verified checksum.
#include <gtest/gtest.h>

#include <map>

#include "platform/simkit/InProcessTransport.h"
#include "tests/platform/simkit/SessionToySchema.h"

namespace {
using namespace Halvrek::SimKit;
using namespace SessionToy;

// One side of the match. The session gets a raw pointer to the transport, so the transport is
// declared first: members are destroyed in reverse order, and the session goes before what it
// points to.
struct Participant {
    std::unique_ptr<InProcessTransport> transport;
    std::unique_ptr<SimulationSession> session;
    std::map<int32_t, uint64_t> checksums;
    Script script;
    // Counts steps that ended with the local tick ahead of the verified one, at most one per step
    // however far ahead the session was.
    int32_t predictedSteps = 0;
};

// Plain copies of what the tests check, because the sessions and their frames are destroyed when
// PlayTwo returns.
struct PlayResult {
    std::map<int32_t, uint64_t> a, b;
    int32_t predictedStepsA = 0, predictedStepsB = 0;
    int32_t spawned = 0, killed = 0;
    int32_t finalTick = 0;
    int32_t comparedA = 0, comparedB = 0;
    std::optional<PeerDesync> desyncA, desyncB;
    uint64_t finalChecksum = 0;
};

// Plays both sides in one thread: each round lets both send and step, then advances the hub once.
// After the scripted steps come 20 rounds without commands, so the last ones sent have time to
// cross. Totals and the final checksum are read from participant 0's verified frame.
PlayResult PlayTwo(int32_t steps, int32_t delayA, int32_t delayB, int32_t latency, Options options = {}) {
    SimLog::SetEnabled(false);
    InProcessHub hub(2, latency);
    // The script seeds differ, so the players act differently, but they are fixed, so a second
    // call replays the same battle. The hub is declared before this array and therefore outlives
    // the transports.
    Participant p[2] = {{hub.Connect(0), nullptr, {}, Script(7, 0)},
                        {hub.Connect(1), nullptr, {}, Script(8, 1)}};
    const int32_t delays[2] = {delayA, delayB};
    for (int i = 0; i < 2; ++i) {
        SessionSettings s;
        s.LocalPlayers = {i};
        s.InputDelay = delays[i];
        s.Transport = p[i].transport.get();
        p[i].session = SimulationSession::Start(MakeGame(options), s);
        EXPECT_NE(p[i].session, nullptr);
        auto* sums = &p[i].checksums;
        // The captured pointer stays valid because the array never moves. Sums are keyed by tick,
        // which lets the two sides be compared even when one is further along.
        p[i].session->SetChecksumCallback([sums](int32_t t, uint64_t c) { (*sums)[t] = c; });
        p[i].session->SetPlayerData(i, ToyPlayer::ToBytes(ToyPlayer{"p" + std::to_string(i), 3 + i}));
    }
    for (int32_t step = 0; step < steps + 20; ++step) {
        for (auto& x : p) {
            if (step < steps) {
                // Kill targets are picked from this side's own verified frame, which may be at
                // another tick than the other side's. That is harmless, since the chosen handle
                // travels inside the command.
                if (auto c = x.script.Next(x.session->VerifiedFrame())) x.session->SendCommand(std::move(c));
            }
            x.session->Step();
            if (x.session->LocalTick() > x.session->VerifiedTick()) ++x.predictedSteps;
            (void)x.session->TakeEvents();
        }
        hub.Advance();
    }
    SimLog::SetEnabled(true);
    PlayResult r;
    r.a = p[0].checksums;
    r.b = p[1].checksums;
    r.predictedStepsA = p[0].predictedSteps;
    r.predictedStepsB = p[1].predictedSteps;
    const Frame& f = p[0].session->VerifiedFrame();
    r.spawned = f.Global<Globals>().Spawned;
    r.killed = f.Global<Globals>().Killed;
    // This is the verified tick, which may trail the number of steps played.
    r.finalTick = f.Number();
    r.comparedA = p[0].session->PeerChecksumsCompared();
    r.comparedB = p[1].session->PeerChecksumsCompared();
    r.desyncA = p[0].session->DesyncResult();
    r.desyncB = p[1].session->DesyncResult();
    r.finalChecksum = f.CalculateChecksum();
    // Player 0's data carries level 3 + 0 = 3, and note commands only add 1 or 2 to it.
    EXPECT_EQ(f.Global<Globals>().Levels[0] >= 3, true);
    return r;
}

// Neither delay, 0 or 2, covers the latency of 4, so both sides have to predict and later replace
// those frames with verified ones.
TEST(SessionLockstepTest, DelayedParticipantsAgreeOnEveryVerifiedChecksum) {
    const PlayResult r = PlayTwo(3000, 0, 2, 4);
    // Of 3020 rounds, up to 30 may still lack a verified checksum at the end.
    ASSERT_GE(r.a.size(), 2990u);
    ASSERT_GE(r.b.size(), 2990u);
    int32_t compared = 0;
    for (const auto& [tick, sum] : r.a) {
        auto it = r.b.find(tick);
        // One side may have verified further than the other, so a tick known to only one is
        // skipped. The count below keeps such skips from hiding a real gap.
        if (it == r.b.end()) continue;
        ASSERT_EQ(sum, it->second) << "verified tick " << tick;
        ++compared;
    }
    EXPECT_GE(compared, 2990);
    // The battle was not idle: entities came and went, and both sides predicted ahead on the way.
    EXPECT_GT(r.spawned, 500);
    EXPECT_GT(r.killed, 300);
    EXPECT_GT(r.predictedStepsA, 1000);
    EXPECT_GT(r.predictedStepsB, 1000);
    // Each side also checked the other's checksums as they came with the input.
    EXPECT_FALSE(r.desyncA.has_value());
    EXPECT_FALSE(r.desyncB.has_value());
    EXPECT_GT(r.comparedA, 2900);
    EXPECT_GT(r.comparedB, 2900);

    // Same seeds, delays and latency, so the second battle must end on the same tick in the same
    // state.
    const PlayResult again = PlayTwo(3000, 0, 2, 4);
    EXPECT_EQ(again.finalTick, r.finalTick);
    EXPECT_EQ(again.finalChecksum, r.finalChecksum);
}

TEST(SessionLockstepTest, InputDelayCoveringTheLatencyNeedsNoPrediction) {
    const PlayResult r = PlayTwo(300, 3, 3, 2);
    // Only the first steps, before the first messages have crossed, predict.
    EXPECT_LE(r.predictedStepsA, 2);
    EXPECT_LE(r.predictedStepsB, 2);
    // Here at() throws on a missing tick, so side B must have verified each tick that side A did.
    for (const auto& [tick, sum] : r.a) ASSERT_EQ(sum, r.b.at(tick)) << tick;
}

TEST(SessionLockstepTest, ParticipantsReportTheFirstTickOnWhichTheyDisagree) {
    // State outside the frame that counts every simulation: the two sides predict differently,
    // so from tick 40 on their frames part.
    const PlayResult r = PlayTwo(200, 0, 2, 4, Options{2, 99, 40});
    ASSERT_TRUE(r.desyncA.has_value());
    ASSERT_TRUE(r.desyncB.has_value());
    // The injected counter runs from the start but is written into the frame only from tick 40, so
    // earlier ticks still match.
    EXPECT_EQ(r.desyncA->Tick, 40);
    // Player names the other side, whose checksum arrived and did not fit: 1 for A, 0 for B.
    EXPECT_EQ(r.desyncA->Player, 1);
    EXPECT_EQ(r.desyncB->Tick, 40);
    EXPECT_EQ(r.desyncB->Player, 0);
    // The reports mirror each other: what A computed for tick 40 is what B received for it.
    EXPECT_EQ(r.desyncA->Local, r.desyncB->Remote);
    EXPECT_NE(r.desyncA->Local, r.desyncA->Remote);
}

TEST(SessionLockstepTest, PredictionRunsAheadAndWaitsAtItsLimit) {
    SimLog::SetEnabled(false);
    InProcessHub hub(2);
    auto t0 = hub.Connect(0);
    auto t1 = hub.Connect(1);
    SessionSettings s;
    s.LocalPlayers = {0};
    s.MaxPredictionTicks = 5;
    s.Transport = t0.get();
    auto session = SimulationSession::Start(MakeGame(), s);
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < 10; ++i) session->Step();  // player 1 says nothing
    EXPECT_EQ(session->VerifiedTick(), 0);
    // Ten steps were asked for, but with tick 0 verified and a limit of 5 the session stops at
    // tick 5.
    EXPECT_EQ(session->LocalTick(), 5);
    EXPECT_TRUE(session->IsStalled());
    EXPECT_EQ(session->PredictedFrame().Number(), 5);
    EXPECT_TRUE(session->PredictedFrame().IsPredicted());
    // Verified-only rules stood still on the predicted frames.
    EXPECT_EQ(session->PredictedFrame().Global<Globals>().VerifiedTicks, 0);
    SimLog::SetEnabled(true);
}

TEST(SessionLockstepTest, PlayerWhoLeavesIsNotPresentAndTheOthersGoOn) {
    SimLog::SetEnabled(false);
    InProcessHub hub(2);
    auto t0 = hub.Connect(0);
    auto t1 = hub.Connect(1);
    SessionSettings s0;
    s0.Transport = t0.get();
    // Copying also copies the transport pointer, so both the slot and the transport are replaced
    // below. Otherwise the two sessions would share one endpoint.
    SessionSettings s1 = s0;
    s1.LocalPlayers = {1};
    s1.Transport = t1.get();
    auto a = SimulationSession::Start(MakeGame(), s0);
    auto b = SimulationSession::Start(MakeGame(), s1);
    for (int i = 0; i < 20; ++i) {
        a->Step();
        b->Step();
        hub.Advance();
    }
    const int32_t before = a->VerifiedTick();
    EXPECT_EQ(a->VerifiedFrame().Global<Globals>().NotPresentSeen, 0);
    hub.Disconnect(1);
    b.reset();
    for (int i = 0; i < 20; ++i) {
        a->Step();
        hub.Advance();
    }
    // Verification must not wait for the departed player: nearly all of the 20 steps have to yield
    // a verified tick.
    EXPECT_GT(a->VerifiedTick(), before + 15);
    // CommandSystem adds one per tick for each player flagged as not present.
    EXPECT_GT(a->VerifiedFrame().Global<Globals>().NotPresentSeen, 10);
    SimLog::SetEnabled(true);
}

// With a single local player there is no remote input to wait for, and an input delay of 2 must
// not change that.
TEST(SessionLockstepTest, LocalSessionHasEveryFrameVerified) {
    SessionSettings s;
    s.InputDelay = 2;
    auto session = SimulationSession::Start(MakeGame(Options{1}), s);
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < 50; ++i) {
        session->Step();
        ASSERT_EQ(session->VerifiedTick(), session->LocalTick());
        // Compares addresses: without prediction both accessors return the same frame object, not
        // an equal copy.
        ASSERT_EQ(&session->PredictedFrame(), &session->VerifiedFrame());
    }
    EXPECT_EQ(session->VerifiedFrame().Global<Globals>().VerifiedTicks, 50);
    EXPECT_TRUE(session->VerifiedChecksum(50).has_value());
    EXPECT_EQ(*session->VerifiedChecksum(50), session->VerifiedFrame().CalculateChecksum());
}

TEST(SessionLockstepTest, StartFailsOnUnreadableConfigurationOrBadSettings) {
    SimLog::SetEnabled(false);
    SessionGame game = MakeGame();
    game.RuntimeConfig = {1, 2};  // a seed needs 4 bytes
    EXPECT_EQ(SimulationSession::Start(std::move(game), SessionSettings{}), nullptr);
    // Two players but no transport, a local slot out of range, a negative delay.
    EXPECT_EQ(SimulationSession::Start(MakeGame(), SessionSettings{}), nullptr);
    SessionSettings bad;
    // Two players have slots 0 and 1, so 2 is the first one out of range.
    bad.LocalPlayers = {0, 2};
    EXPECT_EQ(SimulationSession::Start(MakeGame(), bad), nullptr);
    SessionSettings delay;
    // Both players are local, so the missing transport is no reason to fail and the negative delay
    // alone must be.
    delay.LocalPlayers = {0, 1};
    delay.InputDelay = -1;
    EXPECT_EQ(SimulationSession::Start(MakeGame(), delay), nullptr);
    SimLog::SetEnabled(true);
}

}  // namespace
