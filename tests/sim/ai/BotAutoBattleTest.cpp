// The computer opponent in whole battle sessions: every mode of the content under a sync test and on a
// rerun, and auto-battle handing the player's army to the computer and back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/battle/commands/SendEmojiCommand.h"
#include "sim/rules/battle/commands/SetBattleSpeedCommand.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/frame/events/EventBotInitialized.h"
#include "sim/schema/frame/events/EventOnActivateArmyBotControl.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/ai/BotFixture.h"
#include "tests/sim/ai/ComputerBattle.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// Player 0 plays a card, then hands its army to the computer (auto-battle) and now and then sends an
// angry emoji: the computer plays both sides, and the opponent answers some emojis.
TEST(ComputerOpponent, EveryModeOfTheContentEndsTheSameUnderASyncTestAndOnARerun) {
    // Counts the modes whose emoji deck can answer, so that the conditional check inside the loop
    // cannot pass by being skipped in all six.
    int32_t answering = 0;
    for (int32_t mode = 0; mode <= 5; ++mode) {
        RuntimeConfig config = BotConfig();
        // Six battles with seeds 40 to 45, one for each mode. Both runs of a mode share this one
        // configuration, so a difference between them cannot come from the set-up.
        config.Seed = 40 + mode;
        config.BattleSettings = DefaultContent::BattleSettingsFor(static_cast<BattleMode>(mode));
        config.BotBattleSettings = DefaultContent::BotBattleSettingsFor(static_cast<BattleMode>(mode));
        config.BotCardsSettings = DefaultContent::BotCards;
        config.BotMapSettings = DefaultContent::BotMapSettings;
        config.BotEmojisSettings = DefaultContent::BotEmojis;
        config.BotEmojiReactionSettings = DefaultContent::BotEmojiReactions;
        config.AutoBattleAvailable = true;
        config.CardsAvailableOnCurrentArena = ArenaCards();
        config.BattleSpeed = BattleSpeed::X3;  // a third of the ticks for the whole battle
        // The two battles differ in the second argument alone. The step is in raw fixed point:
        // 65536 / 15 is cut to 4369, a little under a fifteenth of a second.
        ComputerBattle synced(config, 8, FixedPoint::OneRaw / 15);
        ComputerBattle plain(config, 0, FixedPoint::OneRaw / 15);
        for (ComputerBattle* b : {&synced, &plain}) {
            // Commands are tied to the step number, so both battles get the same ones at the same
            // steps. The emoji falls on steps 40, 90, 140 and so on; neither 100 nor 130 is among
            // them, so the else-if chain swallows none. At 15 steps a second the script covers at
            // most 3000 steps, 200 s.
            for (int32_t i = 0; i < 15 * 200; ++i) {
                if (i == 100) {
                    auto card = std::make_unique<Commands::ApplyCardCommand>();
                    SimKit::Frame frame = b->Verified();
                    EntityHandle army;
                    // The command carries the slot's ID, not its place in the list, so the ID is
                    // looked up in the verified frame. Without an army the command would go out
                    // with its initial SlotID.
                    if (FrameHelper::TryFindArmyOfPlayer(frame, 0, army)) card->SlotID = frame.ResolveList(frame.Get<Army>(army).Slots()).Get(0).ID;
                    card->HasTargetPosition = true;
                    card->TargetPosition = At(0, -12);
                    b->session->SendCommand(0, std::move(card));
                } else if (i == 130) {
                    auto on = std::make_unique<Commands::ActivateArmyBotControlCommand>();
                    on->Status = true;
                    b->session->SendCommand(0, std::move(on));
                } else if (i % 50 == 40) {
                    auto emoji = std::make_unique<Commands::SendEmojiCommand>();
                    emoji->Code = "angry";
                    b->session->SendCommand(0, std::move(emoji));
                }
                b->Step();
                // No more commands once the result is there; a battle still running after the
                // script is left to RunUntilEnd.
                if (b->result) break;
            }
            b->RunUntilEnd(15 * 60 * 6);
        }
        // Both results have to exist before they are dereferenced for the comparison; a battle
        // that did not end stops the whole test at its mode.
        ASSERT_TRUE(synced.result.has_value()) << "mode " << mode;
        ASSERT_TRUE(plain.result.has_value()) << "mode " << mode;
        EXPECT_EQ(*synced.result, *plain.result) << "mode " << mode;
        EXPECT_FALSE(synced.botPlays.empty()) << "mode " << mode;
        EXPECT_GT(synced.autoPlays, 0) << "mode " << mode << ": the computer plays player 0's cards too";
        // The answers to angry emojis are laughs and winks: a deck that holds one of them answers some.
        SimKit::Frame end = synced.Verified();
        EntityHandle bot;
        ASSERT_TRUE(FrameHelper::TryFindArmyOfPlayer(end, 1, bot));
        bool canAnswer = false;
        for (const EmojiWithType& e : end.ResolveList(end.Get<BotArmyEmoji>(bot).Emojis())) {
            canAnswer = canAnswer || e.Type == EmojiType::LaughPositive || e.Type == EmojiType::WinkSmirk;
        }
        if (canAnswer) {
            ++answering;
            EXPECT_GT(synced.botEmojis, 0) << "mode " << mode;
        }
        // The plays are recorded as ticks, so equal lists mean the same number of cards at the
        // same moments, not just the same outcome.
        EXPECT_EQ(synced.botPlays, plain.botPlays) << "mode " << mode;
        EXPECT_EQ(synced.botEmojis, plain.botEmojis) << "mode " << mode;
        // The two sessions may have verified up to different ticks. The lower one is a tick both
        // have reached: with 900 and 892 the checksums are compared at 892.
        const int32_t tick = std::min(synced.session->VerifiedTick(), plain.session->VerifiedTick());
        EXPECT_EQ(synced.session->VerifiedChecksum(tick), plain.session->VerifiedChecksum(tick)) << "mode " << mode;
    }
    EXPECT_GE(answering, 4) << "most emoji decks hold a laugh or a wink";
}

TEST(ComputerOpponent, AutoBattleHandsThePlayersArmyToTheComputerAndBack) {
    // The second pass sends the same commands with auto-battle unavailable and expects both
    // switches to do nothing.
    for (const bool available : {true, false}) {
        RuntimeConfig config = StaticDeckConfig();
        config.AutoBattleAvailable = available;
        ComputerBattle battle(config, 8);
        while (battle.started < 0) battle.Step();
        // Speed X2 is set first so that the end of the test can tell the two passes apart:
        // switching off brings back Normal, while a refused switch leaves X2 as it was.
        auto speed = std::make_unique<Commands::SetBattleSpeedCommand>();
        speed->Speed = BattleSpeed::X2;
        battle.session->SendCommand(0, std::move(speed));
        battle.Step();
        auto on = std::make_unique<Commands::ActivateArmyBotControlCommand>();
        on->Status = true;
        battle.session->SendCommand(0, std::move(on));
        // The effect is read from the verified frame, so a few steps pass between sending and
        // reading.
        for (int32_t i = 0; i < 3; ++i) battle.Step();
        SimKit::Frame frame = battle.Verified();
        EntityHandle army;
        ASSERT_TRUE(FrameHelper::TryFindArmyOfPlayer(frame, 0, army));
        ASSERT_EQ(frame.Has<BotArmy>(army), available);
        if (available) {
            const int32_t level = frame.Get<BotArmy>(army).Level;
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 7);
            EXPECT_TRUE(static_cast<bool>(frame.Get<Army>(army).AutoBattleBotLevelSeted));
        }
        auto off = std::make_unique<Commands::ActivateArmyBotControlCommand>();
        off->Status = false;
        battle.session->SendCommand(0, std::move(off));
        for (int32_t i = 0; i < 3; ++i) battle.Step();
        // The state after the switch needs a fresh frame. The army handle still fits, since the
        // army itself stays and loses just its BotArmy component.
        frame = battle.Verified();
        EXPECT_FALSE(frame.Has<BotArmy>(army));
        if (available) {
            EXPECT_EQ(battle.switches, (std::vector<int32_t>{0, 0}));
            EXPECT_EQ(Globals(frame).BattleController.Speed, BattleSpeed::Normal) << "switching off returns to normal speed";
        } else {
            EXPECT_TRUE(battle.switches.empty()) << "without auto-battle nothing happens and nothing is reported";
            EXPECT_EQ(Globals(frame).BattleController.Speed, BattleSpeed::X2);
        }
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
