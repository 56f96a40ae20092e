/*
 * Carries what the simulation reports to the battle client. Initialize subscribes to the
 * simulation's events, whose handlers call the battle manager and the spells service or fire hub
 * signals, and it also hooks the game start to send the local player's data. Tick polls the
 * verified frame for the timers and starts the battle if the manager is still waiting while the
 * simulation already runs. Team checks compare with the manager's LocalPlayerIdTeam, which
 * SendLocalPlayerData sets. The end of the battle schedules a delayed shutdown of the sessions.
 */
#include "client/battle/scene/BattleSimulationCallbacks.h"

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBotInitialized.h"
#include "sim/schema/frame/events/EventLogDecksSetup.h"
#include "sim/schema/frame/events/EventOnActivateArmyBotControl.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/schema/frame/events/EventOnSquadDead.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;
using SimKit::SessionEvent;

namespace {

// The result is null when no session runs; the frame belongs to the session, so use the pointer at
// once and do not keep it.
const SimKit::Frame* VerifiedFrameOf(IBattleSession& session) {
    SimKit::SimulationSession* s = session.RunningSession();
    return s == nullptr ? nullptr : &s->VerifiedFrame();
}

// The army entity of a player in a frame (the const form of the rules' lookup).
SimKit::EntityHandle FindArmy(const SimKit::Frame& frame, int32_t player) {
    // Goes through the entity slots and returns the first army whose team id equals the player
    // index; the two share one numbering here. Without a match the handle is none.
    for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
        const SimKit::EntityHandle h = frame.HandleAt(i);
        if (h.IsNone() || !frame.Has<Army>(h)) continue;
        const Team* team = frame.TryGetPointer<Team>(h);
        if (team != nullptr && team->ID == player) return h;
    }
    return {};
}

}  // namespace

BattleSimulationCallbacks::BattleSimulationCallbacks(Services services) : services_(services), routines_(services.loop) {}

BattleSimulationCallbacks::~BattleSimulationCallbacks() {
    // The handler captures this, so it must be removed before the object goes; an id of 0 means
    // Initialize never added it.
    if (gameStartedHandler_ != 0) services_.updater.OnSimulationGameStarted.Remove(gameStartedHandler_);
}

void BattleSimulationCallbacks::Initialize() {
    if (services_.game.CurrentGameType() == GameType::Tutorial) {
        const auto tutorial = services_.game.CurrentTutorial();
        const auto lock = tutorial ? services_.tutorials.OnStartLockPlayerActions(*tutorial, services_.game.CurrentBattleMode())
                                   : std::nullopt;
        // No current tutorial, no settings or a false setting all leave the hand as it is.
        if (lock.value_or(false)) services_.hand.SetTutorialLock(true);
    }
    Subscribe();
    gameStartedHandler_ =
        services_.updater.OnSimulationGameStarted.Add([this](SimKit::SimulationSession& game) { SendLocalPlayerData(game); });
}

// The lambdas capture hub and manager by reference, which binds them to the services themselves
// and not to this function's locals. The services must therefore outlive the subscriptions.
void BattleSimulationCallbacks::Subscribe() {
    SimEventDispatcher& d = services_.dispatcher;
    Signals::SignalHub& hub = services_.hub;
    BattleManager& manager = services_.battleManager;
    subscriptions_.push_back(
        d.Subscribe<EventOnAllClientsReady>([&hub](const auto&, const SessionEvent&) { hub.Fire(AllClientsReadySignal{}); }));
    subscriptions_.push_back(
        d.Subscribe<EventOnBattleStarted>([&manager](const auto&, const SessionEvent&) { manager.OnStartBattle(); }));
    subscriptions_.push_back(d.Subscribe<EventOnBattleEnded>([this](const EventOnBattleEnded& e, const SessionEvent&) {
        services_.battleManager.OnBattleEnded(e.result, e.statistics);
        // A repeated end event reaches the manager again but starts no second shutdown.
        if (shutdownRoutine_ == 0) shutdownRoutine_ = routines_.Start(DelayedShutdown());
    }));
    subscriptions_.push_back(d.Subscribe<EventApplySpell>(
        [this](const EventApplySpell& e, const SessionEvent&) { services_.spells.OnApplySpell(e); }));
    subscriptions_.push_back(d.Subscribe<EventShowChainLightingEffectSpell>(
        [this](const EventShowChainLightingEffectSpell& e, const SessionEvent&) { services_.spells.OnChainLightning(e); }));
    subscriptions_.push_back(d.Subscribe<EventBotInitialized>(
        [&manager](const EventBotInitialized& e, const SessionEvent&) { manager.SetBotDeckGenerationLog(e.Log); }));
    subscriptions_.push_back(d.Subscribe<EventLogDecksSetup>(
        [&manager](const EventLogDecksSetup& e, const SessionEvent&) { manager.SetDecksSetupLog(e.Log); }));
    subscriptions_.push_back(d.Subscribe<EventSetMostEffectiveCards>([&manager](const EventSetMostEffectiveCards& e, const SessionEvent&) {
        manager.SetMostEffectiveCards(e.MostEffectiveCardTeam0, e.MostEffectiveCardTeam1);
    }));
    subscriptions_.push_back(d.Subscribe<EventSetCardsExperience>([&manager](const EventSetCardsExperience& e, const SessionEvent& s) {
        std::vector<CardExperienceEntry> entries;
        for (const CardExperience& c : s.ReadList(e.Cards)) entries.push_back({c.Card.Id.Value, c.Value});
        manager.SetCardsExperience(e.PlayerIndex, entries);
    }));
    subscriptions_.push_back(d.Subscribe<EventOnSquadDead>([&hub, &manager](const EventOnSquadDead& e, const SessionEvent&) {
        hub.Fire(OnSquadDefeatSignal{e.SquadCode, e.teamID == manager.LocalPlayerIdTeam});
    }));
    subscriptions_.push_back(d.Subscribe<EventBodyDead>([&hub, &manager](const EventBodyDead& e, const SessionEvent& s) {
        // Reads the frame in which the event was raised, since the dead entity may already be gone
        // from a later one.
        const SimKit::Frame* frame = s.RaisedFrame();
        if (frame == nullptr) return;
        const Unit* unit = frame->TryGetPointer<Unit>(e.EntityRef);
        const Team* team = frame->TryGetPointer<Team>(e.EntityRef);
        if (unit == nullptr || team == nullptr) return;
        const auto* settings = frame->FindAsset<CardSettings>(unit->Settings.Id);
        // A unit without a settings asset is still reported, with an empty code.
        hub.Fire(OnUnitDefeatSignal{settings != nullptr ? settings->Code : std::string(), team->ID == manager.LocalPlayerIdTeam});
    }));
    subscriptions_.push_back(d.Subscribe<EventOnApplyCard>([&hub, &manager](const EventOnApplyCard& e, const SessionEvent&) {
        if (e.PlayerIndex == manager.LocalPlayerIdTeam) hub.Fire(OnApplyCardLocalPlayerSignal{e.Code});
    }));
    subscriptions_.push_back(d.Subscribe<EventOnSendEmoji>([&hub, &manager](const EventOnSendEmoji& e, const SessionEvent&) {
        hub.Fire(PlayerEmojiSignal{e.Code.value_or(std::string()), e.PlayerIndex, manager.LocalPlayerIdTeam});
    }));
    subscriptions_.push_back(d.Subscribe<EventOnActivateArmyBotControl>([this](const EventOnActivateArmyBotControl& e, const SessionEvent&) {
        const SimKit::Frame* frame = VerifiedFrameOf(services_.session);
        // The switch is reported only while the verified battle is running and only for the local
        // player.
        if (frame == nullptr || frame->Global<FrameGlobals>().BattleController.State != BattleState::Running) return;
        if (e.PlayerIndex != services_.battleManager.LocalPlayerIdTeam) return;
        const SimKit::EntityHandle army = FindArmy(*frame, e.PlayerIndex);
        if (army.IsNone()) return;
        // The flag is the presence of BotArmy on the army, so the same event reports the control
        // going on or off.
        services_.hub.Fire(UpdateArmyBotControlSignal{frame->Has<BotArmy>(army)});
    }));
}

void BattleSimulationCallbacks::Tick() {
    SimKit::SimulationSession* session = services_.session.RunningSession();
    if (session == nullptr) return;
    const BattleController& controller = session->VerifiedFrame().Global<FrameGlobals>().BattleController;
    BattleManager& manager = services_.battleManager;
    // The raw values have 16 fractional bits: 98304 / 65536 gives 1.5.
    if (manager.BattleState == BattleState::Waiting)
        services_.hub.Fire(UpdateCountdownTimerSignal{static_cast<float>(static_cast<double>(controller.WaitingTimer.RawValue) / 65536.0)});
    if (manager.BattleState == BattleState::Running || manager.BattleState == BattleState::Ended) {
        const auto t = static_cast<int32_t>(controller.BattleTimer.RawValue >> 16);
        // Fires only when the whole part grows: raw 196607 is still 2 and 196608 is 3. A jump from
        // 2 to 5 gives one signal, with 5.
        if (t > lastBattleTimerValue) {
            services_.hub.Fire(UpdateSimulationTimerSignal{t, controller.TotalBattleTime});
            lastBattleTimerValue = t;
        }
    }
    // Covers a start that the manager has not yet taken from the event. It is keyed on the
    // manager's own state, so it repeats on each tick until that leaves Waiting.
    if (manager.BattleState == BattleState::Waiting && controller.State == BattleState::Running) {
        SendLocalPlayerData(*session);
        manager.OnStartBattle();
    }
}

void BattleSimulationCallbacks::SendLocalPlayerData(SimKit::SimulationSession& game) {
    // While the frame is paused nothing is sent, no signal is fired and the local team stays as it
    // was.
    if (static_cast<bool>(game.VerifiedFrame().Global<FrameGlobals>().IsPaused)) return;
    for (const int32_t slot : game.LocalPlayers()) {
        RuntimePlayer player;
        player.Name = services_.player.PlayerName();
        player.LevelIndex = services_.player.PlayerLevelIndex();
        player.DeckSlots = services_.player.CurrentBattleDeck();
        player.BotLevel = services_.game.CurrentBotStrength();
        std::string error;
        auto bytes = RuntimePlayer::ToByteArray(player, &error);
        // A slot whose data cannot be written is logged and skipped; the other slots and the
        // signal below still go out.
        if (!bytes) {
            Logger::LogError("The local player's data does not write: " + error);
            continue;
        }
        game.SetPlayerData(slot, std::move(*bytes));
    }
    services_.hub.Fire(OnLocalPlayerInitSignal{});
    // The first local slot becomes the local team; with no local players the former id stays.
    if (!game.LocalPlayers().empty()) services_.battleManager.LocalPlayerIdTeam = game.LocalPlayers().front();
}

Tasks::Task<void> BattleSimulationCallbacks::DelayedShutdown() {
    // The double must be cast to whole nanoseconds explicitly, as chrono does not convert it
    // implicitly: 1.5 seconds would become 1500000000.
    co_await services_.loop.Delay(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(ShutdownDelaySeconds)));
    services_.session.ShutdownAll();
}

}  // namespace Halvrek::Client::Battle
