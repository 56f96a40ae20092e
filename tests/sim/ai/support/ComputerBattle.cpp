/*
 * Plays a battle of one player against the computer through a real simulation session and records
 * what the tests ask about. The constructor starts the session, hands in the data of player 0 and
 * reports that player ready. After that Step advances the session and sorts the events it takes
 * into counters and lists, while RunUntilEnd repeats Step until a result appears or the tick limit
 * is reached.
 */
#include "tests/sim/ai/ComputerBattle.h"

#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/frame/events/EventBotInitialized.h"
#include "sim/schema/frame/events/EventOnActivateArmyBotControl.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/ai/BotFixture.h"

namespace Halvrek::Systems::Test {

using SimKit::FixedPoint;

std::vector<std::string> ArenaCards() {
    return {"knight", "spearman", "archer", "horseman", "ballista", "berserk", "chain-lightning", "fear",
            "fireball", "lightning", "meteor-shower", "poison", "trap"};
}

ComputerBattle::ComputerBattle(const RuntimeConfig& config, int32_t syncTestTicks, int64_t tickRaw, const std::string& deck) {
    SimKit::SimulationConfig sim;
    // Only player 0 takes part as a participant. The computer's side shows up in the events as
    // player index 1.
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
    // The ready command follows the player data, so the deck has been handed in by the time the
    // player reports ready.
    session->SendCommand(0, std::make_unique<Commands::ClientReadyCommand>());
}

void ComputerBattle::Step() {
    session->Step();
    for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
        // A negative value means not started yet, so the first start event fixes the tick and
        // later ones leave it alone.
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

// The three extra steps also run when the limit ended the loop, so the session can go past
// maxTicks.
void ComputerBattle::RunUntilEnd(int32_t maxTicks) {
    while (!result && session->LocalTick() < maxTicks) Step();
    // A few more ticks so the end is verified.
    for (int32_t i = 0; i < 3; ++i) Step();
}

RuntimeConfig StaticDeckConfig() {
    RuntimeConfig config = BotConfig();
    // A fixed seed and a fixed deck index keep the bot's choices the same from run to run.
    config.Seed = 5;
    config.BotStaticDecksSettings = DefaultContent::BotStaticDecks;
    config.BotStaticDeckIndex = 0;  // knight x2, archer; mana at 0.8
    return config;
}

}  // namespace Halvrek::Systems::Test
