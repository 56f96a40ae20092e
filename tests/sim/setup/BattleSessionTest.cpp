/*
 * Plays a whole battle through the lockstep session and checks that rollbacks neither change its
 * outcome nor repeat its events. Test commands enter by SendCommand, the relay turns them into
 * battle signals inside the tick, and the resulting events come back through TakeEvents.
 * PlayLocalBattle gathers the outcome, and the test plays it twice to compare the runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "BattleFixture.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"

namespace Halvrek::Systems::Test {
namespace {

// Test commands standing in for the player commands: a ready report and an end of the battle.
struct ReadyTestCommand : SimKit::SimulationCommandOf<ReadyTestCommand> {};
// The two fields become the start of the BattleResultInfo raised by the relay, so the sender
// decides both the finish and the winner.
struct EndTestCommand : SimKit::SimulationCommandOf<EndTestCommand> {
    BattleFinishType FinishType = BattleFinishType::Error;
    int32_t IdWinner = -1;
    static constexpr auto Fields = SimKit::FieldTable{&EndTestCommand::FinishType, &EndTestCommand::IdWinner};
};

// Appended after the battle's list: turns the tick's test commands into the signals.
class TestCommandRelay : public SimKit::FrameSystem {
public:
    // The signals have to be raised from within the tick, so that a re-simulated tick raises them
    // again from the same commands. A player without a command gives a null pointer, for which
    // both casts yield null and nothing is raised.
    void Update(SimKit::Frame& frame) override {
        for (int32_t p = 0; p < frame.PlayerCount(); ++p) {
            const SimKit::SimulationCommand* c = frame.GetPlayerCommand(p);
            if (dynamic_cast<const ReadyTestCommand*>(c) != nullptr) {
                frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, p);
            } else if (const auto* end = dynamic_cast<const EndTestCommand*>(c); end != nullptr) {
                frame.Signals().Raise(&ISignalOnBattleEnded::OnBattleEnded,
                                      BattleResultInfo{end->FinishType, end->IdWinner, SimKit::FrameBool(false)});
            }
        }
    }
};

// Holds plain values, so it outlives the session. Events are kept as tick and id, which lets two
// runs be compared for order and timing with one equality.
struct SessionOutcome {
    uint64_t checksum = 0;
    int32_t verifiedTick = 0;
    std::vector<std::pair<int32_t, int32_t>> events;  // (tick, id)
    std::vector<BattleResultInfo> endResults;
    BattleState state = BattleState::Waiting;
    bool syncMismatch = false;
};

// A local battle against the computer through the lockstep session, with the session's sync test
// rolling back and re-simulating 4 ticks after every verified tick.
SessionOutcome PlayLocalBattle() {
    BattleOptions options;
    // With a single player, one ready report is enough to begin the countdown.
    options.players = 1;
    SimKit::SessionGame game;
    game.RuntimeConfig = {1};
    // The options are captured by value, so the factory does not depend on this function's locals.
    // It ignores the config bytes passed in, and each context gets a relay of its own.
    game.CreateContext = [options](const std::vector<uint8_t>&) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> extra;
        extra.push_back(std::make_unique<TestCommandRelay>());
        return MakeContext(options, std::move(extra));
    };
    // Both command types are registered before the game is moved into the session.
    game.Commands.Register<ReadyTestCommand>();
    game.Commands.Register<EndTestCommand>();
    SimKit::SessionSettings settings;
    settings.SyncTestTicks = 4;
    auto session = SimKit::SimulationSession::Start(std::move(game), settings);
    // A fatal gtest assertion cannot be used in a function that returns a value, hence the check
    // and the separate return.
    EXPECT_NE(session, nullptr);
    SessionOutcome out;
    if (session == nullptr) return out;

    // Events are taken after every step so that none is left out of the record. The end must
    // arrive as a verified event, as a predicted one could still be rolled back.
    auto step = [&] {
        session->Step();
        for (const auto& e : session->TakeEvents()) {
            out.events.emplace_back(e->Tick(), e->Id());
            if (const auto* ended = e->As<EventOnBattleEnded>(); ended != nullptr) {
                EXPECT_TRUE(e->IsVerified());
                out.endResults.push_back(ended->result);
            }
        }
    };
    session->SendCommand(std::make_unique<ReadyTestCommand>());
    // At 32 ticks a second the countdown takes 96 ticks, so the battle is well under way before
    // the end command is sent.
    for (int32_t i = 0; i < 150; ++i) step();  // ready, 3 s countdown, running
    auto end = std::make_unique<EndTestCommand>();
    end->FinishType = BattleFinishType::Extermination;
    end->IdWinner = 0;
    session->SendCommand(std::move(end));
    for (int32_t i = 0; i < 30; ++i) step();

    // State and checksum are read from the verified frame, which no rollback changes any more.
    const SimKit::Frame& f = session->VerifiedFrame();
    out.checksum = f.CalculateChecksum();
    out.verifiedTick = session->VerifiedTick();
    out.state = Globals(f).BattleController.State;
    out.syncMismatch = session->SyncTestResult().has_value();
    return out;
}

TEST(BattleSession, LocalBattleRunsOnVerifiedFramesAndSurvivesRollbacks) {
    const SessionOutcome a = PlayLocalBattle();
    EXPECT_FALSE(a.syncMismatch) << "re-simulated ticks must give the same checksums";
    EXPECT_EQ(a.state, BattleState::Ended);
    // The tick that ends the battle is simulated again by the sync test, so a second delivery
    // would show up here as a size of 2.
    ASSERT_EQ(a.endResults.size(), 1u) << "the end is delivered once";
    EXPECT_EQ(a.endResults[0].FinishType, BattleFinishType::Extermination);
    EXPECT_EQ(a.endResults[0].IdWinner, 0);
    int32_t started = 0;
    for (const auto& [tick, id] : a.events) started += id == EventOnBattleStarted::ID ? 1 : 0;
    EXPECT_EQ(started, 1);

    const SessionOutcome b = PlayLocalBattle();
    // Checksums are comparable just for equal ticks, so the tick is compared first.
    EXPECT_EQ(b.verifiedTick, a.verifiedTick);
    EXPECT_EQ(b.checksum, a.checksum);
    EXPECT_EQ(b.events, a.events);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
