// The command system's dispatch on a small list with a recording system.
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

// One received signal flattened into a common shape, so that calls of different kinds fit in one
// list. player stays -1 for the signals that name no sender, and a holds the squad of an order but
// the target of a card.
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
    // Not owned: MakeFrame points it at the caller's vector before the recorder goes into the
    // system list, and that vector has to outlive the frame.
    std::vector<Call>* calls = nullptr;
    void ApplyCard(SimKit::Frame&, int32_t player, int32_t slot, SimKit::FrameBool has, FixedVector3,
                   EntityHandle target) override {
        // Slot and flag share one number: slot 4 with a target position is recorded as 41, without
        // one as 40.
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

// A test feeds its frame through Tick, which also stores the commands; TearDown plays the stored
// ticks on a fresh frame and compares the two. A change made to the frame by other means has to go
// into setup, or the second run lacks it.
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
        // The command is copied to the heap, so the pointer handed out stays valid when kept
        // grows, and a test can change its local command between ticks without altering what the
        // second run sees.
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
        // The player index is the slot in the input, so a second command for the same player in
        // one tick would replace the first.
        for (auto [player, command] : commands) input.commands[static_cast<size_t>(player)] = command;
        // The frame gets a pointer to a local, hence the reset to null before this function
        // returns.
        f.SetInput(&input);
        f.Simulate();
        f.SetInput(nullptr);
    }
    void Tick(TickCommands commands) {
        Play(*frame, commands);
        played.push_back(std::move(commands));
    }
    // Declared ahead of frame and so destroyed after it, which keeps the recorder's pointer valid
    // for the frame's whole life.
    std::vector<Call> calls;
    std::vector<TickCommands> played;
    std::vector<std::shared_ptr<SimulationCommand>> kept;
    std::function<void(SimKit::Frame&)> setup;
    EntityHandle squad, target, dead;  // made by setup
    std::unique_ptr<SimKit::Frame> frame;
};

// A command type outside the player commands.
struct StrangeCommand : SimKit::SimulationCommandOf<StrangeCommand> {};

// The commands are listed for players 2, 0 and 1, yet the signals come in the order 0, 1, 2: the
// player index decides, not the order of the list.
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
    // The unknown type from player 0 leaves no signal and does not keep player 1's command in the
    // same tick from being carried out.
    Tick({{0, Keep(StrangeCommand{})}, {1, Keep(bot)}});
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].what, "ActivateArmyBotControl");
    EXPECT_EQ(calls[3].player, 1);
    EXPECT_EQ(calls[3].value, 1);
}

// A default SendEmojiCommand has no code; both the signal and the event must carry it as an absent
// value, not as an empty text.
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
    // SetUp built a frame before setup was assigned, so that one lacks the entities and is
    // replaced here. The lambda fills in the three handles as a side effect, which is why they are
    // read after this line.
    frame = MakeFrame(calls);
    // Same index as the living squad but a version it does not have, so a check of the index alone
    // would let it through.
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

    // Five ticks leave three calls: the order with both handles valid, the order whose dead target
    // became None, and the card whose forged target became None. The forged and the dead squad
    // raised nothing.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].a, squad);
    EXPECT_EQ(calls[0].b, target);
    EXPECT_EQ(calls[0].value, 4);
    EXPECT_EQ(calls[1].b, EntityHandle::None);
    EXPECT_EQ(calls[2].what, "ApplyCard");
    EXPECT_EQ(calls[2].a, EntityHandle::None);
}

TEST_F(CommandDispatch, OnlyTheRulesSpeedsTravelOn) {
    // Refused values stand between the accepted ones: 1, 2 and 3 pass in that order, while 0, 9
    // and -3 leave no call.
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
