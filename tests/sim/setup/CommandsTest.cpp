// The player commands on the full system list, and the command system's dispatch on a small list
// with a recording system.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "BattleFixture.h"
#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/CommandRegistry.h"
#include "sim/rules/battle/CommandSystem.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnPlayerSendEmojiSignal.h"
#include "sim/schema/frame/signals/ISignalSetBattleSpeed.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalTapTutorialStep.h"
#include "sim/setup/CommandSetup.h"

namespace Halvrek::Systems::Test {
namespace {

using namespace Halvrek::Commands;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::SimulationCommand;

// Input whose players may each carry one command.
class CommandInput : public PresentInput {
public:
    std::array<const SimulationCommand*, 6> commands{};
    [[nodiscard]] const SimulationCommand* GetPlayerCommand(int32_t player) const override {
        return player >= 0 && player < 6 ? commands[static_cast<size_t>(player)] : nullptr;
    }
};

// One tick of the battle with these commands (player index -> command).
void TickWith(BattleRun& run, std::vector<std::pair<int32_t, const SimulationCommand*>> commands = {}) {
    CommandInput input;
    for (auto [player, command] : commands) input.commands[static_cast<size_t>(player)] = command;
    run.frame.SetVerified(true);
    run.frame.SetInput(&input);
    run.frame.Simulate();
    run.frame.SetInput(nullptr);
    for (const auto& e : run.frame.EventList().Events()) {
        run.events.push_back({e->Tick, e->Id});
        if (e->Id == EventOnBattleEnded::ID)
            run.ended.push_back(*static_cast<const EventOnBattleEnded*>(e.get()));
    }
    run.frame.EventList().Clear();
}

// Both players ready through their commands, then ticks until the battle runs.
void ReadyAndStart(BattleRun& run) {
    const ClientReadyCommand ready;
    TickWith(run, {{0, &ready}, {1, &ready}});
    for (int32_t i = 0; i < 200 && run.C().State != BattleState::Running; ++i) TickWith(run);
    ASSERT_EQ(run.C().State, BattleState::Running);
}

TEST(PlayerCommands, RegisteredInTheirFixedOrder) {
    SimKit::CommandRegistry registry;
    EXPECT_EQ(CommandSetup::RegisterPlayerCommands(registry), 1);
    ASSERT_EQ(registry.Count(), 12);
    EXPECT_EQ(registry.IdOf(ApplyCardCommand{}), 1);
    EXPECT_EQ(registry.IdOf(SetSquadOrderCommand{}), 2);
    EXPECT_EQ(registry.IdOf(ChangePlayerToBotCommand{}), 3);
    EXPECT_EQ(registry.IdOf(ChangeBotToPlayerCommand{}), 4);
    EXPECT_EQ(registry.IdOf(TapTutorialStepCommand{}), 5);
    EXPECT_EQ(registry.IdOf(ClientReadyCommand{}), 6);
    EXPECT_EQ(registry.IdOf(CheatEndBattleCommand{}), 7);
    EXPECT_EQ(registry.IdOf(ConcedeCommand{}), 8);
    EXPECT_EQ(registry.IdOf(SendEmojiCommand{}), 9);
    EXPECT_EQ(registry.IdOf(ActivateArmyBotControlCommand{}), 10);
    EXPECT_EQ(registry.IdOf(SetBattleSpeedCommand{}), 11);
    EXPECT_EQ(registry.IdOf(DisableBotControlsPlayerCommand{}), 12);
    EXPECT_TRUE(CommandSetup::CreateCommands({}, {}).empty());
}

template <class T>
std::vector<uint8_t> Bytes(T command) {
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    command.Serialize(out);
    return out.ToArray();
}

TEST(PlayerCommands, BitLayouts) {
    ApplyCardCommand apply;
    apply.SlotID = 0x01020304;
    apply.HasTargetPosition = true;
    apply.TargetPosition =
        FixedVector3{FixedPoint::FromRaw(1), FixedPoint::FromRaw(2), FixedPoint::FromRaw(-1)};
    apply.TargetSquadEntity = EntityHandle{5, 6};
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    apply.Serialize(out);
    EXPECT_EQ(out.BitPosition(), 32u + 1 + 192 + 64);
    EXPECT_EQ(out.Bytes()[0], 0x04);
    EXPECT_EQ(out.Bytes()[4], 1 | (1 << 1));  // the flag, then bit 0 of X
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(out.ToArray());
    ApplyCardCommand back;
    back.Serialize(in);
    EXPECT_EQ(back.SlotID, apply.SlotID);
    EXPECT_TRUE(back.HasTargetPosition);
    EXPECT_EQ(back.TargetPosition.Z.RawValue, -1);
    EXPECT_EQ(back.TargetSquadEntity, apply.TargetSquadEntity);

    EXPECT_EQ(Bytes(SetSquadOrderCommand{}).size(), (64u + 32 + 192 + 64) / 8);
    EXPECT_TRUE(Bytes(ConcedeCommand{}).empty());
    EXPECT_TRUE(Bytes(ClientReadyCommand{}).empty());
    EXPECT_EQ(Bytes(SendEmojiCommand{}), std::vector<uint8_t>{1});  // absent code: the single bit 1
    SendEmojiCommand emoji;
    emoji.Code = "hi";
    EXPECT_EQ(Bytes(emoji), (std::vector<uint8_t>{0x04, 0x00, 0xD0, 0xD2, 0x00}));  // bit 0, count 2, 'h' 'i'
    SetBattleSpeedCommand speed;
    speed.Speed = BattleSpeed::X3;
    EXPECT_EQ(Bytes(speed), (std::vector<uint8_t>{3, 0, 0, 0}));
    ActivateArmyBotControlCommand bot;
    bot.Status = true;
    EXPECT_EQ(Bytes(bot), std::vector<uint8_t>{1});
}

// Every command type read back from its bytes cut short fails as a whole, never reads outside them.
template <class T>
void ExpectTruncationRefused(T command) {
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    command.Serialize(out);
    const size_t bits = out.BitPosition();
    for (size_t keep = 0; keep + 8 <= bits; keep += 8) {
        std::vector<uint8_t> bytes(out.Bytes().begin(), out.Bytes().begin() + static_cast<long>(keep / 8));
        SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes);
        T back;
        EXPECT_THROW(back.Serialize(in), SimKit::BitBufferError)
            << typeid(T).name() << " cut to " << keep / 8 << " bytes";
    }
}

TEST(PlayerCommands, HostileBytesAreRefused) {
    ApplyCardCommand apply;
    apply.TargetSquadEntity = EntityHandle{1, 1};
    ExpectTruncationRefused(apply);
    ExpectTruncationRefused(SetSquadOrderCommand{});
    ExpectTruncationRefused(ChangePlayerToBotCommand{});
    ExpectTruncationRefused(ChangeBotToPlayerCommand{});
    ExpectTruncationRefused(CheatEndBattleCommand{});
    SendEmojiCommand emoji;
    emoji.Code = "wave";
    ExpectTruncationRefused(emoji);
    ExpectTruncationRefused(SetBattleSpeedCommand{});

    // A text whose byte count runs past the message.
    SendEmojiCommand back;
    SimKit::BitBuffer longText = SimKit::BitBuffer::ForReading(std::vector<uint8_t>{0xFE, 0xFF, 0x01, 'a'});
    EXPECT_THROW(back.Serialize(longText), SimKit::BitBufferError);

    // Handles that cannot name an entity of the frame are dropped by the session before the rules.
    constexpr int32_t capacity = 16384;
    SetSquadOrderCommand order;
    order.SquadEntity = EntityHandle{3, 1};
    EXPECT_TRUE(order.HandlesInRange(capacity));
    order.TargetSquadEntity = EntityHandle{capacity, 1};
    EXPECT_FALSE(order.HandlesInRange(capacity));
    order.TargetSquadEntity = EntityHandle{5, -2};
    EXPECT_FALSE(order.HandlesInRange(capacity));
    apply.TargetSquadEntity = EntityHandle{-1, 1};
    EXPECT_FALSE(apply.HandlesInRange(capacity));
}

TEST(PlayerCommands, ConcedeEndsWithTheOtherPlayerAsWinner) {
    for (int32_t sender : {0, 1}) {
        const ConcedeCommand concede;
        auto run = Twice({}, [&](BattleRun& r) {
            ReadyAndStart(r);
            TickWith(r, {{sender, &concede}});
            TickWith(r, {{sender, &concede}});  // the tick after the end: nothing more
        });
        ASSERT_EQ(run->ended.size(), 1u);
        EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Concede);
        EXPECT_EQ(run->ended[0].result.IdWinner, sender == 0 ? 1 : 0);
        EXPECT_FALSE(run->ended[0].result.BattleNotStartedCorrectly);
        EXPECT_EQ(run->C().State, BattleState::Ended);
        EXPECT_FALSE(run->Enabled(SystemId::WinPointsBattleModeSystem));
    }
}

TEST(PlayerCommands, ConcedeOutsideARunningBattleDoesNothing) {
    const ConcedeCommand concede;
    auto run = Twice({}, [&](BattleRun& r) { TickWith(r, {{0, &concede}}); });
    EXPECT_TRUE(run->ended.empty());
    EXPECT_EQ(run->C().State, BattleState::Waiting);
}

TEST(PlayerCommands, ConcedeDuringTheDeterminingPhaseStopsIt) {
    const ConcedeCommand concede;
    auto run = Twice({}, [&](BattleRun& r) {
        ReadyAndStart(r);
        SystemEnable(r.frame, SystemId::WinPointsDeterminingWinnerSystem);
        SystemEnable(r.frame, SystemId::EndlessDeckDeterminingWinnerSystem);
        TickWith(r, {{1, &concede}});
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Concede);
    EXPECT_EQ(run->ended[0].result.IdWinner, 0);
    EXPECT_FALSE(run->Enabled(SystemId::WinPointsDeterminingWinnerSystem));
    EXPECT_FALSE(run->Enabled(SystemId::EndlessDeckDeterminingWinnerSystem));
}

TEST(PlayerCommands, CheatEndActsOnlyInADevelopmentBuildOfOnePlayer) {
    BattleOptions one;
    one.players = 1;
    // Development build, one player: the forced end with its winner rule.
    const std::vector<std::pair<int32_t, int32_t>> winners{{0, 0}, {1, 1}, {5, 2}, {-1, 2}};
    for (auto [local, winner] : winners) {
        CheatEndBattleCommand cheat;
        cheat.LocalIdWinner = local;
        auto run = Twice(one, [&](BattleRun& r) {
            ReadyAndStart(r);
            cheat.Apply(r.frame, 0, PlayerCommands::DevelopmentCommandsAllowed(r.frame, true));
            TickWith(r);
        });
        ASSERT_EQ(run->C().State, BattleState::Ended) << local;
        EXPECT_EQ(run->C().BattleResultInfo.FinishType, BattleFinishType::Time);
        EXPECT_EQ(run->C().BattleResultInfo.IdWinner, winner) << local;
    }
    // Two players: never, not even in a development build.
    const CheatEndBattleCommand cheat;
    auto two = Twice({}, [&](BattleRun& r) {
        ReadyAndStart(r);
        EXPECT_FALSE(PlayerCommands::DevelopmentCommandsAllowed(r.frame, true));
        TickWith(r, {{0, &cheat}});
    });
    EXPECT_EQ(two->C().State, BattleState::Running);
    if constexpr (!DevelopmentBuild) {
        auto single = Twice(one, [&](BattleRun& r) {
            ReadyAndStart(r);
            TickWith(r, {{0, &cheat}});
        });
        EXPECT_EQ(single->C().State, BattleState::Running) << "no cheat outside a development build";
    }
}

TEST(PlayerCommands, SwapsActOnlyOnTheSender) {
    BattleOptions one;
    one.players = 1;
    BattleRun run(one);
    ChangePlayerToBotCommand other;
    other.playerToChange = 1;
    other.Apply(run.frame, 0, true);
    PlayerState state{};
    ASSERT_TRUE(FrameHelper::TryGetPlayerState(run.frame, 1, state));
    EXPECT_NE(state, PlayerState::Bot) << "another player than the sender";
    ChangePlayerToBotCommand self;
    self.playerToChange = 0;
    self.Apply(run.frame, 0, false);
    ASSERT_TRUE(FrameHelper::TryGetPlayerState(run.frame, 0, state));
    EXPECT_NE(state, PlayerState::Bot) << "not a development build";
    self.Apply(run.frame, 0, true);
    ASSERT_TRUE(FrameHelper::TryGetPlayerState(run.frame, 0, state));
    EXPECT_EQ(state, PlayerState::Bot);
    // Back to the player only when the player has an army (none here).
    ChangeBotToPlayerCommand back;
    back.playerIndex = 0;
    back.Apply(run.frame, 0, true);
    ASSERT_TRUE(FrameHelper::TryGetPlayerState(run.frame, 0, state));
    EXPECT_EQ(state, PlayerState::Bot);
}

TEST(PlayerCommands, SpeedOutsideTheRulesIsIgnored) {
    BattleOptions one;
    one.players = 1;
    auto run = Twice(one, [&](BattleRun& r) {
        ReadyAndStart(r);
        const FixedPoint normal = r.frame.DeltaTime();
        for (int32_t raw : {0, -1, 4, 100}) {
            SetBattleSpeedCommand bad;
            bad.Speed = static_cast<BattleSpeed>(raw);
            TickWith(r, {{0, &bad}});
            EXPECT_EQ(r.frame.DeltaTime(), normal) << raw;
        }
        SetBattleSpeedCommand x2;
        x2.Speed = BattleSpeed::X2;
        TickWith(r, {{0, &x2}});
        EXPECT_EQ(r.frame.DeltaTime(), normal * 2);
    });
    EXPECT_EQ(run->C().Speed, BattleSpeed::X2);
}

// ---- the command system's dispatch ----

struct Call {
    std::string what;
    int32_t player = -1;
    int32_t value = 0;
    EntityHandle a, b;
    std::optional<std::string> text;
};

class Recorder : public SimKit::SignalOnlySystem,
                 public ISignalApplyCard,
                 public ISignalSquadSetOrder,
                 public ISignalOnClientReady,
                 public ISignalTapTutorialStep,
                 public ISignalOnPlayerSendEmojiSignal,
                 public ISignalActivateArmyBotControl,
                 public ISignalSetBattleSpeed {
public:
    std::vector<Call>* calls = nullptr;
    void ApplyCard(SimKit::Frame&, int32_t player, int32_t slot, SimKit::FrameBool has, FixedVector3,
                   EntityHandle target) override {
        calls->push_back({"ApplyCard", player, slot * 10 + (has ? 1 : 0), target, {}, {}});
    }
    void SquadSetOrder(SimKit::Frame&, int32_t player, EntityHandle squad, int32_t order, FixedVector3,
                       EntityHandle target) override {
        calls->push_back({"SquadSetOrder", player, order, squad, target, {}});
    }
    void OnClientReady(SimKit::Frame&, int32_t player) override {
        calls->push_back({"OnClientReady", player, 0, {}, {}, {}});
    }
    void TapTutorialStep(SimKit::Frame&) override {
        calls->push_back({"TapTutorialStep", -1, 0, {}, {}, {}});
    }
    void OnPlayerSendEmojiSignal(SimKit::Frame&, const std::optional<std::string>& code) override {
        calls->push_back({"Emoji", -1, 0, {}, {}, code});
    }
    void ActivateArmyBotControl(SimKit::Frame&, int32_t player, SimKit::FrameBool status) override {
        calls->push_back({"ActivateArmyBotControl", player, status ? 1 : 0, {}, {}, {}});
    }
    void SetBattleSpeed(SimKit::Frame&, BattleSpeed speed) override {
        calls->push_back({"SetBattleSpeed", -1, static_cast<int32_t>(speed), {}, {}, {}});
    }
};

class CommandDispatch : public ::testing::Test {
protected:
    void SetUp() override { frame = MakeFrame(calls); }
    // A second frame given the same commands ends with the same checksum.
    void TearDown() override {
        std::vector<Call> again;
        auto second = MakeFrame(again);
        for (const auto& tick : played) Play(*second, tick);
        EXPECT_EQ(second->CalculateChecksum(), frame->CalculateChecksum())
            << "a second run must give the same frame";
        EXPECT_EQ(again.size(), calls.size());
    }
    // Commands stay alive for the second run.
    template <class T>
    const SimulationCommand* Keep(T command) {
        kept.push_back(std::make_shared<T>(std::move(command)));
        return kept.back().get();
    }
    std::unique_ptr<SimKit::Frame> MakeFrame(std::vector<Call>& into) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> list;
        list.push_back(std::make_unique<CommandSystem>());
        auto recorder = std::make_unique<Recorder>();
        recorder->calls = &into;
        list.push_back(std::move(recorder));
        SimKit::SimulationConfig config;
        config.PlayerCount = 3;
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(list), config);
        ctx->SetGlobals<FrameGlobals>();
        auto f = std::make_unique<SimKit::Frame>(ctx);
        if (setup) setup(*f);
        return f;
    }
    using TickCommands = std::vector<std::pair<int32_t, const SimulationCommand*>>;
    static void Play(SimKit::Frame& f, const TickCommands& commands) {
        CommandInput input;
        for (auto [player, command] : commands) input.commands[static_cast<size_t>(player)] = command;
        f.SetInput(&input);
        f.Simulate();
        f.SetInput(nullptr);
    }
    void Tick(TickCommands commands) {
        Play(*frame, commands);
        played.push_back(std::move(commands));
    }
    std::vector<Call> calls;
    std::vector<TickCommands> played;
    std::vector<std::shared_ptr<SimulationCommand>> kept;
    std::function<void(SimKit::Frame&)> setup;
    EntityHandle squad, target, dead;  // made by setup
    std::unique_ptr<SimKit::Frame> frame;
};

// A command type outside the player commands.
struct StrangeCommand : SimKit::SimulationCommandOf<StrangeCommand> {};

TEST_F(CommandDispatch, PlayersInOrderEachWithItsSignal) {
    ApplyCardCommand card;
    card.SlotID = 4;
    card.HasTargetPosition = true;
    Tick({{2, Keep(card)}, {0, Keep(ClientReadyCommand{})}, {1, Keep(TapTutorialStepCommand{})}});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "OnClientReady");
    EXPECT_EQ(calls[0].player, 0);
    EXPECT_EQ(calls[1].what, "TapTutorialStep");
    EXPECT_EQ(calls[2].what, "ApplyCard");
    EXPECT_EQ(calls[2].player, 2);
    EXPECT_EQ(calls[2].value, 41);

    ActivateArmyBotControlCommand bot;
    bot.Status = true;
    Tick({{0, Keep(StrangeCommand{})}, {1, Keep(bot)}});
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].what, "ActivateArmyBotControl");
    EXPECT_EQ(calls[3].player, 1);
    EXPECT_EQ(calls[3].value, 1);
}

TEST_F(CommandDispatch, EmojiRaisesTheEventThenTheSignalEvenWithoutACode) {
    Tick({{1, Keep(SendEmojiCommand{})}});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].text.has_value());
    ASSERT_EQ(frame->EventList().Events().size(), 1u);
    const auto* e = dynamic_cast<const EventOnSendEmoji*>(frame->EventList().Events()[0].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->PlayerIndex, 1);
    EXPECT_FALSE(e->Code.has_value());
}

TEST_F(CommandDispatch, EntityHandlesAreCheckedAgainstTheFrame) {
    // Two living entities and one that has died, alike on both runs.
    setup = [this](SimKit::Frame& f) {
        squad = f.Create();
        target = f.Create();
        dead = f.Create();
        f.Destroy(dead);
    };
    frame = MakeFrame(calls);
    const EntityHandle forged{squad.Index, squad.Version + 5};
    ASSERT_TRUE(frame->Exists(squad));
    ASSERT_TRUE(frame->Exists(target));
    ASSERT_FALSE(frame->Exists(dead));

    SetSquadOrderCommand order;
    order.SquadEntity = squad;
    order.IdOrder = static_cast<int32_t>(OrderType::Attack);
    order.TargetSquadEntity = target;
    Tick({{0, Keep(order)}});
    order.TargetSquadEntity = dead;  // the target is gone: the order goes on without one
    Tick({{0, Keep(order)}});
    order.SquadEntity = forged;  // no such squad: nothing to order
    Tick({{0, Keep(order)}});
    order.SquadEntity = dead;
    Tick({{0, Keep(order)}});
    ApplyCardCommand card;
    card.TargetSquadEntity = forged;
    Tick({{1, Keep(card)}});

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].a, squad);
    EXPECT_EQ(calls[0].b, target);
    EXPECT_EQ(calls[0].value, 4);
    EXPECT_EQ(calls[1].b, EntityHandle::None);
    EXPECT_EQ(calls[2].what, "ApplyCard");
    EXPECT_EQ(calls[2].a, EntityHandle::None);
}

TEST_F(CommandDispatch, OnlyTheRulesSpeedsTravelOn) {
    for (int32_t raw : {1, 0, 2, 9, 3, -3}) {
        SetBattleSpeedCommand speed;
        speed.Speed = static_cast<BattleSpeed>(raw);
        Tick({{0, Keep(speed)}});
    }
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].value, 1);
    EXPECT_EQ(calls[1].value, 2);
    EXPECT_EQ(calls[2].value, 3);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
