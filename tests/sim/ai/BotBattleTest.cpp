#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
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

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

std::vector<std::string> ArenaCards() {
    return {"knight", "spearman", "archer", "horseman", "ballista", "berserk", "chain-lightning", "fear",
            "fireball", "lightning", "meteor-shower", "poison", "trap"};
}

// Player 0 against the computer on the built-in content, in one session.
class ComputerBattle {
public:
    ComputerBattle(const RuntimeConfig& config, int32_t syncTestTicks, int64_t tickRaw = 2048,
                   const std::string& deck = "knight,1,2,;archer,1,2,;fireball,1,1,") {
        SimKit::SimulationConfig sim;
        sim.PlayerCount = 1;
        sim.DeltaTime = FixedPoint::FromRaw(tickRaw);
        SimKit::SessionSettings settings;
        settings.LocalPlayers = {0};
        settings.SyncTestTicks = syncTestTicks;
        session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadBotContent(), sim),
                                                   settings);
        RuntimePlayer player;
        player.Name = "P0";
        player.LevelIndex = 3;
        player.DeckSlots = *DeckSlot::TryParseText(deck, false);
        session->SetPlayerData(0, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(0, std::make_unique<Commands::ClientReadyCommand>());
    }

    void Step() {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (e->As<EventOnBattleStarted>() != nullptr && started < 0) started = e->Tick();
            if (const auto* end = e->As<EventOnBattleEnded>()) result = end->result;
            if (const auto* bot = e->As<EventBotInitialized>()) botLogs.push_back(bot->Log);
            if (const auto* switched = e->As<EventOnActivateArmyBotControl>()) switches.push_back(switched->PlayerIndex);
            if (const auto* card = e->As<EventOnApplyCard>()) {
                if (card->PlayerIndex == 1) botPlays.push_back(e->Tick());
                // Player 0's plays after the first are the computer's in auto-battle.
                if (card->PlayerIndex == 0 && ++playerPlays > 1) ++autoPlays;
            }
            if (const auto* emoji = e->As<EventOnSendEmoji>()) botEmojis += emoji->PlayerIndex == 1 ? 1 : 0;
        }
    }
    void RunUntilEnd(int32_t maxTicks) {
        while (!result && session->LocalTick() < maxTicks) Step();
        // A few more ticks so the end is verified.
        for (int32_t i = 0; i < 3; ++i) Step();
    }
    [[nodiscard]] SimKit::Frame Verified() const { return session->VerifiedFrame(); }

    std::unique_ptr<SimKit::SimulationSession> session;
    int32_t started = -1;
    std::optional<BattleResultInfo> result;
    std::vector<std::string> botLogs;
    std::vector<int32_t> switches;
    std::vector<int32_t> botPlays;
    int32_t playerPlays = 0;
    int32_t autoPlays = 0;
    int32_t botEmojis = 0;
};

RuntimeConfig StaticDeckConfig() {
    RuntimeConfig config = BotConfig();
    config.Seed = 5;
    config.BotStaticDecksSettings = DefaultContent::BotStaticDecks;
    config.BotStaticDeckIndex = 0;  // knight x2, archer; mana at 0.8
    return config;
}

TEST(ComputerOpponent, PlaysTwoSecondsAfterTheStartAndOnlyOnWholeSecondsAfter) {
    ComputerBattle battle(StaticDeckConfig(), 8);
    while (battle.started < 0 && battle.session->LocalTick() < 400) battle.Step();
    ASSERT_GT(battle.started, 0);
    const int32_t start = battle.started;
    SimKit::Frame atStart = battle.Verified();
    EntityHandle army;
    ASSERT_TRUE(FrameHelper::TryFindArmyOfPlayer(atStart, 1, army));
    // The start tick still stamps now + 1 s: the battle starts later in the tick than the bot step.
    EXPECT_EQ(atStart.Get<BotArmy>(army).TimeLastUpdateCardApply, Time::GetCurrentTime(atStart) + FixedPoint::One);
    while (battle.session->LocalTick() < start + 64 * 6) battle.Step();
    ASSERT_GE(battle.botPlays.size(), 2u);
    EXPECT_EQ(battle.botPlays[0], start + 64) << "2 s at 1/32 s a tick";
    for (const int32_t tick : battle.botPlays) EXPECT_EQ((tick - start - 64) % 32, 0) << tick;
    EXPECT_TRUE(battle.botLogs.empty()) << "a static deck generates nothing";
    EXPECT_EQ(atStart.Get<Army>(army).MultiplierAccumulationMana.RawValue, 52428) << "the static deck's mana multiplier 0.8";

    RuntimeConfig disabled = StaticDeckConfig();
    disabled.DisableBotActions = true;
    ComputerBattle idle(disabled, 0);
    while (idle.session->LocalTick() < start + 64 * 6) idle.Step();
    EXPECT_TRUE(idle.botPlays.empty());
}

TEST(ComputerOpponent, WithoutAStaticDeckTheBotGetsAGeneratedDeckAndReportsIt) {
    RuntimeConfig config = BotConfig();
    config.BotBattleSettings = DefaultContent::BotBattleSettingsFor(BattleMode::WinPoints);
    config.CardsAvailableOnCurrentArena = ArenaCards();
    ComputerBattle battle(config, 0);
    for (int32_t i = 0; i < 5; ++i) battle.Step();
    ASSERT_EQ(battle.botLogs.size(), 1u);
    // Player deck 3 + 3 + 3 + 3 + 4 = 16 mana; level 0 adds no cost.
    EXPECT_TRUE(std::regex_match(battle.botLogs[0], std::regex(R"(lvl=0, cost=16/(\d+), avg_lvl=2/[0-9.]+ \(p/b\) at [1-6]/5it)")))
        << battle.botLogs[0];
    SimKit::Frame frame = battle.Verified();
    EntityHandle army;
    ASSERT_TRUE(FrameHelper::TryFindArmyOfPlayer(frame, 1, army));
    const auto slots = frame.ResolveList(frame.Get<Army>(army).Slots());
    ASSERT_GT(slots.Count(), 0);
    int32_t cost = 0;
    for (const ArmySlot& s : slots) {
        const auto* card = frame.FindAsset<CardSettings>(s.Card.Id);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->Code, "ballista") << "excluded by the deck settings";
        cost += card->Mana;
    }
    EXPECT_LE(cost, 16);
}

// Player 0 plays a card, then hands its army to the computer (auto-battle) and now and then sends an
// angry emoji: the computer plays both sides, and the opponent answers some emojis.
TEST(ComputerOpponent, EveryModeOfTheContentEndsTheSameUnderASyncTestAndOnARerun) {
    int32_t answering = 0;
    for (int32_t mode = 0; mode <= 5; ++mode) {
        RuntimeConfig config = BotConfig();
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
        ComputerBattle synced(config, 8, FixedPoint::OneRaw / 15);
        ComputerBattle plain(config, 0, FixedPoint::OneRaw / 15);
        for (ComputerBattle* b : {&synced, &plain}) {
            for (int32_t i = 0; i < 15 * 200; ++i) {
                if (i == 100) {
                    auto card = std::make_unique<Commands::ApplyCardCommand>();
                    SimKit::Frame frame = b->Verified();
                    EntityHandle army;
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
                if (b->result) break;
            }
            b->RunUntilEnd(15 * 60 * 6);
        }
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
        EXPECT_EQ(synced.botPlays, plain.botPlays) << "mode " << mode;
        EXPECT_EQ(synced.botEmojis, plain.botEmojis) << "mode " << mode;
        const int32_t tick = std::min(synced.session->VerifiedTick(), plain.session->VerifiedTick());
        EXPECT_EQ(synced.session->VerifiedChecksum(tick), plain.session->VerifiedChecksum(tick)) << "mode " << mode;
    }
    EXPECT_GE(answering, 4) << "most emoji decks hold a laugh or a wink";
}

TEST(ComputerOpponent, AutoBattleHandsThePlayersArmyToTheComputerAndBack) {
    for (const bool available : {true, false}) {
        RuntimeConfig config = StaticDeckConfig();
        config.AutoBattleAvailable = available;
        ComputerBattle battle(config, 8);
        while (battle.started < 0) battle.Step();
        auto speed = std::make_unique<Commands::SetBattleSpeedCommand>();
        speed->Speed = BattleSpeed::X2;
        battle.session->SendCommand(0, std::move(speed));
        battle.Step();
        auto on = std::make_unique<Commands::ActivateArmyBotControlCommand>();
        on->Status = true;
        battle.session->SendCommand(0, std::move(on));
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
