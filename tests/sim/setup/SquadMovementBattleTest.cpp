// Squads ordered across the built-in map in a battle on the full system list: two participants
// over the in-process transport, a local session re-simulating every tick 8 ticks later (sync
// test), and a rerun, all reaching the same frames. Orders come in as players' commands.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "sim/setup/SystemSetup.h"
#include "tests/sim/rules/squads/MovementFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

// Hands a movement order straight to the squad motor, as the squads' order handling does once it
// runs; here it stands in for it.
class MovementOrders : public SimKit::SignalOnlySystem, public ISignalSquadSetOrder {
public:
    // Acts on a movement order for a squad of the ordering player and drops everything else: an
    // entity without a team, another side's squad, another kind of order. The target goes to the
    // motor as it came, even one far off the map.
    void SquadSetOrder(Frame& frame, int32_t playerIndex, EntityHandle squad, int32_t idOrder, FixedVector3 target,
                       EntityHandle) override {
        const Team* team = frame.TryGetPointer<Team>(squad);
        if (team == nullptr || team->ID != playerIndex || idOrder != static_cast<int32_t>(OrderType::Movement)) return;
        SquadMotorSystem::SetTargetPosition(frame, squad, target);
    }
};

// Fixed settings for each participant and each run. AI settings are not given, so the squads move
// by the orders below.
RuntimeConfig Config() {
    RuntimeConfig config;
    config.Seed = 77;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    config.Meta = DefaultContent::Meta;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    return config;
}

// Takes the usual battle game and replaces the way its context is built, so that two more systems
// can join the full list. The steps of a normal context have to be repeated here: components,
// systems, globals, assets, configuration and the first frame's set-up.
SimKit::SessionGame Game(const SimKit::SimulationConfig& sim) {
    SimKit::SessionGame game = BattleSession::CreateGame(*RuntimeConfig::ToByteArray(Config()), EightKnightContent(), sim);
    // Captures sim by value, because the session calls this after Game has returned.
    game.CreateContext = [sim](const std::vector<uint8_t>& bytes) -> std::shared_ptr<SimKit::SimulationContext> {
        std::string error;
        const std::optional<RuntimeConfig> config = RuntimeConfig::FromByteArray(bytes, &error);
        // Bytes that cannot be read as a configuration give no context at all, not one with
        // default settings.
        if (!config) return nullptr;
        RegisterBattleComponents();
        auto systems = SystemSetup::CreateSystems(*config, sim);
        // The extra systems go after the full list, in the same order for each participant; a
        // different order could make their frames differ.
        systems.push_back(std::make_unique<MovementOrders>());
        systems.push_back(std::make_unique<MeanTroopPosition>());
        auto context = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        context->SetGlobals<FrameGlobals>();
        context->SetAssets(EightKnightContent());
        context->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(*config));
        // Seed and map are copied into the initializer, as config is a local of this call. Since
        // the seed comes from the shared bytes, each participant starts with the same random
        // numbers.
        context->SetFrameInitializer([seed = config->Seed, map = config->Map](Frame& frame) {
            Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(seed);
            Globals(frame).Map = map;
        });
        return context;
    };
    return game;
}

// Returns the first squad of the team, which is enough because each player here plays one card.
// Before the squad has appeared the result is an empty handle, and callers use that to wait.
EntityHandle SquadOf(Frame& frame, int32_t team) {
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID == team) return f.Entity;
    }
    return {};
}

FixedVector3 At(int32_t x, int32_t z) { return {FixedPoint::FromInt(x), FixedPoint::Zero, FixedPoint::FromInt(z)}; }

// Each player plays its knight (eight units) once the battle runs, then orders it: player 0 to the
// near flag, player 1 (after first sending an order far off the map) to the far flag.
class OrderedWalk {
public:
    // Has to cover the start of the battle, the playing of the cards, the walk and some time on
    // the flag, since the checks afterwards ask for capture progress above zero.
    static constexpr int32_t Steps = 520;

    // Two participants over the transport, or one participant with both players and a sync test.
    explicit OrderedWalk(bool twoParticipants) : hub(2, 1) {
        SimKit::SimulationConfig sim;
        sim.PlayerCount = 2;
        sim.DeltaTime = FixedPoint::FromRaw(2048);
        if (twoParticipants) {
            // Both ends are connected before either session starts.
            for (int32_t p = 0; p < 2; ++p) transports[static_cast<size_t>(p)] = hub.Connect(p);
            for (int32_t p = 0; p < 2; ++p) {
                SimKit::SessionSettings settings;
                // Each session acts for its own player and learns of the other's commands through
                // the hub.
                settings.LocalPlayers = {p};
                settings.InputDelay = 1;
                settings.Transport = transports[static_cast<size_t>(p)].get();
                sessions.push_back(SimKit::SimulationSession::Start(Game(sim), settings));
            }
        } else {
            SimKit::SessionSettings settings;
            settings.LocalPlayers = {0, 1};
            settings.SyncTestTicks = 8;
            sessions.push_back(SimKit::SimulationSession::Start(Game(sim), settings));
        }
    }

    // With a single session both players share it; otherwise the player's index is the session's
    // index.
    SimKit::SimulationSession& SessionOf(int32_t player) { return *sessions[sessions.size() == 1 ? 0 : static_cast<size_t>(player)]; }

    // In each step both players decide first, then each session steps once, then the hub moves on.
    // Keeping the sessions in step with one another makes a rerun meet the same messages at the
    // same points.
    void Run() {
        for (int32_t p = 0; p < 2; ++p) {
            RuntimePlayer player;
            player.Name = "P" + std::to_string(p);
            player.LevelIndex = 1;
            player.DeckSlots = *DeckSlot::TryParseText("knight,8,1,", false);
            SessionOf(p).SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
            SessionOf(p).SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
        }
        std::array<int32_t, 2> stage{0, 0};
        for (int32_t step = 0; step < Steps; ++step) {
            for (int32_t p = 0; p < 2; ++p) Drive(p, stage[static_cast<size_t>(p)]);
            for (auto& s : sessions) {
                s->Step();
                // One flag serves both players: it goes up with the first session to report the
                // start. A player whose own verified frame has no army yet simply tries again in
                // Drive.
                for (const SimKit::SessionEventPtr& e : s->TakeEvents()) started = started || e->Id() == EventOnBattleStarted::ID;
            }
            hub.Advance();
        }
    }

    // The moves of one player, from what its participant has verified.
    void Drive(int32_t p, int32_t& stage) {
        // A small state machine that does at most one thing per step: 0 plays the card, 1 waits
        // for the squad, 2 orders it to the flag, 3 does nothing more. Returning early leaves the
        // stage as it is, so the same attempt is made in the next step.
        SimKit::SimulationSession& s = SessionOf(p);
        // Decisions rest on the verified frame, not on a predicted one that might still change.
        Frame frame = s.VerifiedFrame();
        if (stage == 0 && started) {
            EntityHandle armyEntity;
            Army army;
            if (!ArmyHelper::TryGetArmy(frame, p, armyEntity, army)) return;
            const VisibleArmySlots visible = HandHelper::GetVisibleArmySlots(frame, army);
            if (visible.Entries().empty()) return;
            auto card = std::make_unique<Commands::ApplyCardCommand>();
            card->SlotID = visible.Entries().front().first;
            s.SendCommand(p, std::move(card));
            stage = 1;
        } else if (stage == 1) {
            const EntityHandle squad = SquadOf(frame, p);
            if (squad.IsNone()) return;
            // Extreme coordinates test that a target far outside the map does no lasting harm. The
            // real order follows from stage 2 one step later and must still bring the squad to its
            // flag.
            if (p == 1) Order(s, p, squad, {FixedPoint::MaxValue, FixedPoint::MinValue, FixedPoint::MaxValue});
            stage = 2;
        } else if (stage == 2) {
            const EntityHandle squad = SquadOf(frame, p);
            Order(s, p, squad, p == 0 ? At(0, -15) : At(0, 15));
            stage = 3;
        }
    }

    // Orders go out as commands, so they reach both participants at the same tick. Changing a
    // frame directly would alter one side alone and the checksums would part.
    static void Order(SimKit::SimulationSession& s, int32_t p, EntityHandle squad, FixedVector3 target) {
        auto order = std::make_unique<Commands::SetSquadOrderCommand>();
        order->SquadEntity = squad;
        order->IdOrder = static_cast<int32_t>(OrderType::Movement);
        order->TargetPosition = target;
        s.SendCommand(p, std::move(order));
    }

    // The order of these members matters: they are destroyed from last to first, so the sessions
    // go before the transports they point to, and the transports before the hub they are connected
    // to.
    SimKit::InProcessHub hub;
    std::array<std::unique_ptr<SimKit::InProcessTransport>, 2> transports;
    std::vector<std::unique_ptr<SimKit::SimulationSession>> sessions;
    bool started = false;
};

// Looks at Z alone and compares exactly, which works because positions are fixed-point numbers and
// the flags stand at whole coordinates. The pointer leads into the frame and must not outlive it.
const Flag* FlagAt(Frame& frame, FixedPoint z) {
    for (auto& f : frame.Filter<Flag, SimKit::EntityTransform>()) {
        if (f.Get<SimKit::EntityTransform>()->Position.Z == z) return f.Get<Flag>();
    }
    return nullptr;
}

// The squads have walked to their flags and stand on them: the flags are being taken.
void ExpectSquadsOnTheirFlags(Frame frame) {
    for (int32_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const EntityHandle squad = SquadOf(frame, p);
        ASSERT_FALSE(squad.IsNone());
        const FixedVector3 flag = p == 0 ? At(0, -15) : At(0, 15);
        // One unit of slack, since the squad need not stop exactly on the flag's centre.
        EXPECT_LE(FixedVector3::GroundDistance(frame.Get<SimKit::EntityTransform>(squad).Position, flag), FixedPoint::One);
        // The full eight units must have arrived with the squad, none lost on the way.
        EXPECT_EQ(frame.ResolveList(frame.Get<Squad>(squad).Units()).Count(), 8);
        const Flag* f = FlagAt(frame, flag.Z);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->IdOwnerProgress, p) << "the side's units stand in the flag";
        EXPECT_GT(f->Progress, FixedPoint::Zero);
    }
}

TEST(SquadMovementBattle, TwoParticipantsWalkOrderedSquadsToTheFlagsAndAgree) {
    SimKit::SimLog::SetEnabled(false);
    uint64_t firstRun = 0;
    int32_t firstTick = 0;
    for (int32_t run = 0; run < 2; ++run) {
        OrderedWalk walk(true);
        ASSERT_EQ(walk.sessions.size(), 2u);
        ASSERT_NE(walk.sessions[0], nullptr);
        ASSERT_NE(walk.sessions[1], nullptr);
        walk.Run();
        ASSERT_TRUE(walk.started);
        // The participants may have verified up to different ticks. With 518 and 520, for example,
        // the checksums are compared at 518, which both have reached.
        const int32_t tick = std::min(walk.sessions[0]->VerifiedTick(), walk.sessions[1]->VerifiedTick());
        const auto a = walk.sessions[0]->VerifiedChecksum(tick);
        const auto b = walk.sessions[1]->VerifiedChecksum(tick);
        // Two missing checksums would compare as equal, so one of them must be shown to exist
        // first.
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a, b) << "tick " << tick;
        ExpectSquadsOnTheirFlags(walk.sessions[0]->VerifiedFrame());
        if (run == 0) {
            firstRun = *a;
            firstTick = tick;
        } else {
            // A checksum of another tick would differ anyway, so the runs must have ended at the
            // same tick before the values are compared.
            ASSERT_EQ(tick, firstTick);
            EXPECT_EQ(*a, firstRun) << "a second run must give the same frame";
        }
    }
    SimKit::SimLog::SetEnabled(true);
}

// Walks the same orders in one session that plays both sides. No second participant is there to
// compare with, so agreement is judged by the session's own re-simulation.
TEST(SquadMovementBattle, ASyncTestOverTheWalkFindsNoMismatch) {
    SimKit::SimLog::SetEnabled(false);
    OrderedWalk walk(false);
    ASSERT_NE(walk.sessions[0], nullptr);
    walk.Run();
    SimKit::SimLog::SetEnabled(true);
    ASSERT_TRUE(walk.started);
    const auto& mismatch = walk.sessions[0]->SyncTestResult();
    // An empty result means that no re-simulated tick differed; otherwise the message names the
    // tick.
    EXPECT_FALSE(mismatch.has_value()) << (mismatch ? mismatch->Tick : 0);
    ExpectSquadsOnTheirFlags(walk.sessions[0]->VerifiedFrame());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
