// Combat under the lockstep session: re-simulated ticks must not deliver a hit or a death twice, and
// two participants must agree on every checksum.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "CombatFixture.h"
#include "TwoSessions.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"

namespace Halvrek::Systems::Test {
namespace {

// A body of 70 health behind a 30 shield under a melee attacker: the first hit shows 30 on the shield
// and 20 on the body, the second takes the last 50 and kills it.
Scenario Duel() {
    BodySpec attacker;
    attacker.attack = MeleeId;
    attacker.target = 1;
    BodySpec target;
    target.team = 1;
    target.position = At(1, 0);
    target.health = F(70);
    target.shield = F(30);
    return Scenario{{attacker, target}, 0};
}

struct Delivered {
    int32_t takeDamage = 0;
    int32_t bodyDead = 0;
    std::vector<std::pair<int32_t, int32_t>> events;  // (tick, id)
    void Take(SimKit::SimulationSession& session) {
        for (const SimKit::SessionEventPtr& e : session.TakeEvents()) {
            events.emplace_back(e->Tick(), e->Id());
            takeDamage += e->Id() == EventTroopTakeDamage::ID ? 1 : 0;
            bodyDead += e->Id() == EventBodyDead::ID ? 1 : 0;
        }
    }
};

SimKit::SessionGame Game(SignalLog* log, int32_t players) {
    SimKit::SessionGame game;
    game.RuntimeConfig = {1};
    game.CreateContext = [log, players](const std::vector<uint8_t>&) { return CombatContext(Duel(), log, players); };
    return game;
}

struct SyncRun {
    Delivered delivered;
    uint64_t checksum = 0;
    int32_t verifiedTick = 0;
    bool mismatch = true;
};

SyncRun RunWithSyncTest() {
    SignalLog log;  // re-simulation raises the signals again; only the delivered events count here
    SimKit::SessionSettings settings;
    settings.SyncTestTicks = 8;
    auto session = SimKit::SimulationSession::Start(Game(&log, 1), settings);
    SyncRun out;
    EXPECT_NE(session, nullptr);
    if (session == nullptr) return out;
    for (int32_t i = 0; i < 150; ++i) {
        session->Step();
        out.delivered.Take(*session);
    }
    out.checksum = session->VerifiedFrame().CalculateChecksum();
    out.verifiedTick = session->VerifiedTick();
    out.mismatch = session->SyncTestResult().has_value();
    return out;
}

TEST(CombatSession, RollbackAndResimulationDeliverEachHitAndDeathOnce) {
    const SyncRun a = RunWithSyncTest();
    EXPECT_FALSE(a.mismatch) << "re-simulated ticks must give the same checksums";
    EXPECT_EQ(a.delivered.takeDamage, 3) << "shield 30 and body 20, then 50";
    EXPECT_EQ(a.delivered.bodyDead, 1);

    // The same battle on a plain frame raises the same hits.
    CombatRun plain(Duel());
    plain.Ticks(a.verifiedTick);
    EXPECT_EQ(plain.damage.size(), 3u);
    EXPECT_EQ(plain.dead.size(), 1u);

    const SyncRun b = RunWithSyncTest();
    EXPECT_EQ(b.verifiedTick, a.verifiedTick);
    EXPECT_EQ(b.checksum, a.checksum);
    EXPECT_EQ(b.delivered.events, a.delivered.events);
}

TEST(CombatSession, TwoParticipantsAgreeOnEveryChecksum) {
    std::array<SignalLog, 2> logs;
    std::array<Delivered, 2> delivered;
    TwoSessions two([&logs](size_t p) { return Game(&logs[p], 2); });
    ASSERT_TRUE(two.Started());
    two.Run(200, [&delivered](size_t p, SimKit::SimulationSession& session) { delivered[p].Take(session); });
    const int32_t tick = two.CommonVerifiedTick();
    ASSERT_GT(tick, 100) << "both must have verified past the death";
    two.ExpectAgreementUpTo(tick);
    EXPECT_EQ(two.sessions[0]->VerifiedChecksum(tick), two.sessions[1]->VerifiedChecksum(tick));
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(delivered[p].takeDamage, 3) << "participant " << p;
        EXPECT_EQ(delivered[p].bodyDead, 1) << "participant " << p;
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
