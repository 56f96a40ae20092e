// Sync-test mode: roll back N ticks after every verified tick, re-simulate, compare checksums.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/simkit/SessionToySchema.h"

namespace {
using namespace Halvrek::SimKit;
using namespace SessionToy;

// Runs both players in one session without a transport, with n as the rollback depth. Commands
// come from fixed seeds and are chosen from the verified frame, so equal arguments give equal
// input. Returns null if the session does not start.
std::unique_ptr<SimulationSession> RunSyncTest(int32_t n, Options options, int32_t ticks) {
    SessionSettings s;
    s.LocalPlayers = {0, 1};
    s.SyncTestTicks = n;
    s.InputDelay = 1;
    auto session = SimulationSession::Start(MakeGame(options), s);
    EXPECT_NE(session, nullptr);
    // ASSERT macros need a void function, so the failure is recorded above and the null is left
    // for the caller to check.
    if (!session) return session;
    Script scripts[2] = {Script(21, 0), Script(22, 1)};
    session->SetPlayerData(1, ToyPlayer::ToBytes(ToyPlayer{"b", 4}));
    for (int32_t i = 0; i < ticks; ++i) {
        for (int32_t p = 0; p < 2; ++p) {
            if (auto c = scripts[p].Next(session->VerifiedFrame())) session->SendCommand(p, std::move(c));
        }
        // Player data set in mid-run makes the rollbacks cross that change too. It raises player 0
        // to level 9.
        if (i == 60) session->SetPlayerData(0, ToyPlayer::ToBytes(ToyPlayer{"a", 9}));
        session->Step();
        (void)session->TakeEvents();
    }
    return session;
}

// The parameter is the rollback depth in ticks.
class SessionSyncTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(SessionSyncTest, DeterministicBattleNeverMismatches) {
    const int32_t n = GetParam();
    auto session = RunSyncTest(n, Options{}, 400);
    ASSERT_NE(session, nullptr);
    // The message is evaluated only on failure, when the result holds a value, so the dereference
    // is sound.
    EXPECT_FALSE(session->SyncTestResult().has_value()) << "tick " << session->SyncTestResult()->Tick;
    const Frame& f = session->VerifiedFrame();
    EXPECT_EQ(f.Number(), 400);
    EXPECT_GT(f.Global<Globals>().Spawned, 50);
    EXPECT_GT(f.Global<Globals>().Killed, 20);
    EXPECT_EQ(f.Global<Globals>().Levels[0] >= 9, true);  // the later player data reached the frame

    // A second run reaches the same state.
    auto again = RunSyncTest(n, Options{}, 400);
    EXPECT_EQ(again->VerifiedFrame().CalculateChecksum(), f.CalculateChecksum());
}

// Re-simulating a tick raises the system's call counter again, so from tick 40 on the second pass
// stores another Noise than the first.
TEST_P(SessionSyncTest, StateOutsideTheFrameIsFoundAtItsTick) {
    const int32_t n = GetParam();
    std::string logged;
    // The sink writes to a local string by reference, so it must be taken out again before this
    // test returns.
    SimLog::SetSink([&](LogLevel, std::string_view, std::string_view m) { logged += std::string(m) + "\n"; });
    auto session = RunSyncTest(n, Options{2, 99, 40}, 120);
    SimLog::SetSink(nullptr);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->SyncTestResult().has_value());
    // The run goes on to tick 120, yet the result must still name the first mismatch.
    EXPECT_EQ(session->SyncTestResult()->Tick, 40);
    EXPECT_NE(session->SyncTestResult()->Expected, session->SyncTestResult()->Actual);
    EXPECT_NE(logged.find("sync test: tick 40 differs"), std::string::npos) << logged;
    // The dump names the value that went astray.
    EXPECT_NE(session->SyncTestResult()->FirstDifference.find("Noise"), std::string::npos)
        << session->SyncTestResult()->FirstDifference;
}

// The end of Range is exclusive: depths 1 to 8.
INSTANTIATE_TEST_SUITE_P(RollbackDepths, SessionSyncTest, ::testing::Range(1, 9));

}  // namespace
