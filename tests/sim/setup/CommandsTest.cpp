// The player commands on the full system list. The command system's dispatch on a small list with a
// recording system is in CommandDispatchTest.cpp.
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

// One tick of the battle with these commands (player index -> command).
void TickWith(BattleRun& run, std::vector<std::pair<int32_t, const SimulationCommand*>> commands = {}) {
    CommandInput input;
    // The player index is the slot in the input; a call without commands plays a tick with an
    // empty input.
    for (auto [player, command] : commands) input.commands[static_cast<size_t>(player)] = command;
    SimulateTick(run.frame, input, true, run.events, run.ended);
}

// Both players ready through their commands, then ticks until the battle runs.
void ReadyAndStart(BattleRun& run) {
    const ClientReadyCommand ready;
    TickWith(run, {{0, &ready}, {1, &ready}});
    // The limit of 200 ticks turns a battle that does not start into a failed check instead of an
    // endless loop. The ASSERT leaves just this helper, so the caller goes on after it.
    for (int32_t i = 0; i < 200 && run.C().State != BattleState::Running; ++i) TickWith(run);
    ASSERT_EQ(run.C().State, BattleState::Running);
}

TEST(PlayerCommands, RegisteredInTheirFixedOrder) {
    SimKit::CommandRegistry registry;
    // Ids are pinned for the 12 commands from 1 to 12 without a gap, so a command added, dropped
    // or moved to another id fails here.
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

// Serialize both writes and reads, depending on the buffer, and so may change the command; the
// by-value parameter keeps the caller's object out of it. A last partial byte is filled up: 33
// bits give 5 bytes.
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
    // Slot, flag, three 64-bit coordinates and the handle: 289 bits with no padding between the
    // fields, so what follows the flag is not byte aligned.
    EXPECT_EQ(out.BitPosition(), 32u + 1 + 192 + 64);
    EXPECT_EQ(out.Bytes()[0], 0x04);
    // The slot fills bits 0 to 31, low byte first, so byte 4 holds the flag in bit 0 and, from X
    // with raw value 1, a set bit 1, together 3.
    EXPECT_EQ(out.Bytes()[4], 1 | (1 << 1));  // the flag, then bit 0 of X
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(out.ToArray());
    ApplyCardCommand back;
    back.Serialize(in);
    EXPECT_EQ(back.SlotID, apply.SlotID);
    EXPECT_TRUE(back.HasTargetPosition);
    EXPECT_EQ(back.TargetPosition.Z.RawValue, -1);
    EXPECT_EQ(back.TargetSquadEntity, apply.TargetSquadEntity);

    // Squad, order number, position and target make 352 bits or 44 bytes; unlike the card, there
    // is no flag ahead of the position.
    EXPECT_EQ(Bytes(SetSquadOrderCommand{}).size(), (64u + 32 + 192 + 64) / 8);
    EXPECT_TRUE(Bytes(ConcedeCommand{}).empty());
    EXPECT_TRUE(Bytes(ClientReadyCommand{}).empty());
    EXPECT_EQ(Bytes(SendEmojiCommand{}), std::vector<uint8_t>{1});  // absent code: the single bit 1
    SendEmojiCommand emoji;
    emoji.Code = "hi";
    // A present text starts with a 0 bit, which shifts the rest by one: the count 2 becomes 0x04,
    // 'h' 0x68 becomes 0xD0 and 'i' 0x69 becomes 0xD2. The 1 + 16 + 16 bits spill one bit into a
    // fifth byte.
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
    // At least 8 written bits are missing after each cut, so no cut takes away mere padding. A
    // 32-bit speed is cut to 0, 1, 2 and 3 bytes; a command of fewer than 8 bits would run through
    // without a check.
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
    // Bit 0 is clear, so a text follows; the next 16 bits are all set and give a count of 65535,
    // while 15 bits are left to read.
    SimKit::BitBuffer longText = SimKit::BitBuffer::ForReading(std::vector<uint8_t>{0xFE, 0xFF, 0x01, 'a'});
    EXPECT_THROW(back.Serialize(longText), SimKit::BitBufferError);

    // Handles that cannot name an entity of the frame are dropped by the session before the rules.
    constexpr int32_t capacity = 16384;
    SetSquadOrderCommand order;
    order.SquadEntity = EntityHandle{3, 1};
    // The target is still the default handle here, which counts as in range.
    EXPECT_TRUE(order.HandlesInRange(capacity));
    // The index has to stay below the capacity, so 16384 itself is refused, as are the negative
    // version and the negative index further down. One bad handle is enough, even next to a valid
    // squad.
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
        // Two concessions in consecutive ticks, one recorded end: the second finds the battle
        // ended and must not add a result.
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
    // No ready commands are sent, so the battle is still Waiting when the command arrives.
    auto run = Twice({}, [&](BattleRun& r) { TickWith(r, {{0, &concede}}); });
    EXPECT_TRUE(run->ended.empty());
    EXPECT_EQ(run->C().State, BattleState::Waiting);
}

TEST(PlayerCommands, ConcedeDuringTheDeterminingPhaseStopsIt) {
    const ConcedeCommand concede;
    auto run = Twice({}, [&](BattleRun& r) {
        ReadyAndStart(r);
        // Both determining systems are switched on by hand instead of playing up to that point;
        // the concession has to disable them as well as end the battle.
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
    // The ids 0 and 1 are taken as the winner unchanged, while 5 and -1 both end up as 2.
    for (auto [local, winner] : winners) {
        CheatEndBattleCommand cheat;
        cheat.LocalIdWinner = local;
        auto run = Twice(one, [&](BattleRun& r) {
            ReadyAndStart(r);
            // Applied directly, with the build flag passed as true, so the result does not depend
            // on how the test itself is built. The state is read after one more tick.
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
        // The build flag is true and the answer is still no: the number of players decides.
        EXPECT_FALSE(PlayerCommands::DevelopmentCommandsAllowed(r.frame, true));
        TickWith(r, {{0, &cheat}});
    });
    EXPECT_EQ(two->C().State, BattleState::Running);
    // Left out of a development build, where a single player's cheat would be allowed.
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
    // Sender 0 names player 1. The permission is passed as true, so it is the mismatch that is
    // tested.
    other.Apply(run.frame, 0, true);
    PlayerState state{};
    ASSERT_TRUE(FrameHelper::TryGetPlayerState(run.frame, 1, state));
    EXPECT_NE(state, PlayerState::Bot) << "another player than the sender";
    ChangePlayerToBotCommand self;
    self.playerToChange = 0;
    // The right player this time but without the permission; the same command succeeds below once
    // it is passed as true.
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
        // 0 and 4 sit directly outside the accepted 1 to 3. The tick length is checked after each
        // value, so one that slipped through could not be hidden by the next.
        for (int32_t raw : {0, -1, 4, 100}) {
            SetBattleSpeedCommand bad;
            bad.Speed = static_cast<BattleSpeed>(raw);
            TickWith(r, {{0, &bad}});
            EXPECT_EQ(r.frame.DeltaTime(), normal) << raw;
        }
        SetBattleSpeedCommand x2;
        x2.Speed = BattleSpeed::X2;
        TickWith(r, {{0, &x2}});
        // The speed scales the length of a tick, and the value read right after the tick that
        // carried the command is already doubled.
        EXPECT_EQ(r.frame.DeltaTime(), normal * 2);
    });
    EXPECT_EQ(run->C().Speed, BattleSpeed::X2);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
