/*
 * Leads a battle through its states, from Waiting to Running to Ended. While it waits, start data
 * and ready reports arrive through OnPlayerDataSet and OnClientReady, and Update calls
 * WaitingBattle, which sets up the computer, runs the countdown and raises the start signal.
 * StartBattle then fills the shared BattleController in the frame globals and switches on the mode
 * and hand systems. OnBattleEnded stores the result, pauses the battle and switches this system
 * off. Other systems are reached through signals, and outside listeners through events.
 */
#include "sim/rules/battle/BattleControllerSystem.h"

#include "platform/simkit/ISessionInput.h"
#include "platform/simkit/PlayerData.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/nav/SimPhysicsScene.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/rules/bots/BaseDeckGenerator.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/battle/BattlePauseSystem.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/battle/LogUtils.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentWithMaxLevel.h"
#include "sim/schema/frame/signals/ISignalRemoveBotAgent.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalSpawnArmy.h"
#include "sim/schema/frame/signals/ISignalSpawnMapAuras.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"
#include "sim/schema/frame/signals/ISignalStartTutorial.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::Frame;

void BattleControllerSystem::OnInit(Frame& frame) {
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    BattleController& controller = Globals(frame).BattleController;
    // The unscaled tick length must be saved before SetSpeed runs, because SetSpeed multiplies it
    // and DeltaTime is scaled from then on.
    controller.BaseSpeed = frame.DeltaTime();
    BattleSpeed speed = config.BattleSpeed;
    // The configured speed becomes a factor of the tick length, so an unknown value falls back to
    // normal and is not multiplied in.
    if (speed != BattleSpeed::Normal && speed != BattleSpeed::X2 && speed != BattleSpeed::X3) {
        SimKit::SimLog::Error("Battle", "start speed {} is not a battle speed; the battle runs at normal speed", static_cast<int32_t>(speed));
        speed = BattleSpeed::Normal;
    }
    SetSpeed(frame, speed);
    controller.WaitingTimer = FixedPoint::FromInt(GetBattleSettings(frame).Container.Main.Countdown);
    // A separate limit for the time before all clients are ready; WaitingTimer counts only after
    // that.
    controller.MaxWaitingTimerAllArmies = maxWaitingTimerAllArmies;
    controller.AllClientsReady = false;
    frame.Signals().Raise(&ISignalSpawnMapAuras::SpawnMapAuras);
    // Only a map that names its ground gets a physics scene here: the others keep their frame as it was.
    if (const MapSettings* map = FindMapSettings(frame); map != nullptr && !map->GroundColliders.Id.IsNone()) {
        SimKit::SimPhysicsScene::SetStaticColliders(frame, map->GroundColliders);
    }
    // Off until StartBattle switches it on, and then only when IsTutorial is set.
    SystemDisable(frame, SystemId::TutorialSystem);
    Globals(frame).IsTutorial = config.IsTutorial;
}

// Scales from the saved base each time, so changes do not build up: with a base of 0.05, a factor
// of 2 gives 0.1 and a following factor of 3 gives 0.15, not 0.3.
void BattleControllerSystem::SetSpeed(Frame& frame, BattleSpeed speed) {
    BattleController& controller = Globals(frame).BattleController;
    frame.SetDeltaTime(controller.BaseSpeed * static_cast<int64_t>(speed));
    controller.Speed = speed;
}

void BattleControllerSystem::Update(Frame& frame) {
    BattleController& controller = Globals(frame).BattleController;
    if (controller.State == BattleState::Running) {
        // Predicted frames never time a battle: every participant counts on confirmed input only.
        if (frame.IsVerified()) controller.BattleTimer += frame.DeltaTime();
    } else if (controller.State == BattleState::Waiting) {
        WaitingBattle(frame);
    }
    // Runs while waiting as well as while running, so a player lost before the start is noticed
    // too.
    UpdatePlayersConnection(frame);
}

// Works only on verified frames, so predicted ticks neither shorten the timers nor start or abort
// a battle.
void BattleControllerSystem::WaitingBattle(Frame& frame) {
    if (!frame.IsVerified()) return;
    InitializeBot(frame);
    BattleController& controller = Globals(frame).BattleController;
    if (controller.AllClientsReady) {
        // The timer is tested before it is lowered. With a countdown of 3 and ticks of 0.5, six
        // ticks bring it to 0 and the seventh starts the battle.
        if (controller.WaitingTimer <= FixedPoint::Zero) {
            frame.Signals().Raise(&ISignalStartBattle::StartBattle);
            frame.Events().Raise<EventOnBattleStarted>();
        } else {
            controller.WaitingTimer -= frame.DeltaTime();
        }
        return;
    }
    const int32_t playerCount = frame.PlayerCount();
    // A session without players never counts as ready; otherwise one missing report is enough to
    // keep waiting.
    bool allReady = playerCount >= 1;
    for (int32_t i = 0; allReady && i < playerCount; ++i) allReady = controller.ReadyClientStatuses.Get(i);
    if (allReady) {
        frame.Events().Raise<EventOnAllClientsReady>();
        controller.AllClientsReady = true;
        // The countdown begins on the next verified tick, not on this one.
        return;
    }
    // Falls only while a client is still missing. Once it runs out, the battle ends as an error
    // without a winner, and the flag marks that it never started properly.
    controller.MaxWaitingTimerAllArmies -= frame.DeltaTime();
    if (controller.MaxWaitingTimerAllArmies <= FixedPoint::Zero) {
        BattleResultInfo result;
        result.FinishType = BattleFinishType::Error;
        result.IdWinner = BattleResultInfo::NoWinner;
        result.BattleNotStartedCorrectly = true;
        frame.Signals().Raise(&ISignalOnBattleEnded::OnBattleEnded, result);
    }
}

void BattleControllerSystem::InitializeBot(Frame& frame) {
    // A battle against the computer: one human in the session, the computer in slot 1, set up once.
    if (frame.PlayerCount() != 1) return;
    PlayerState state = PlayerState::None;
    // Slot 1 leaves None at the end of this method, and that is what keeps later waiting ticks
    // from spawning a second computer army.
    if (!FrameHelper::TryGetPlayerState(frame, BotPlayer, state) || state != PlayerState::None) return;
    // The computer's deck: the tutorial's bot set-up in a tutorial, else the bot deck rule; the
    // configuration's static bot deck text replaces either.
    FixedPoint manaMultiplier = FixedPoint::One;
    std::vector<DeckSlot> deck;
    const TutorialSettings* tutorial = FindTutorialSettings(frame);
    ArmySlotContainer slots = tutorial != nullptr ? PlayerHelper::AllocateArmySlots(frame, tutorial->GetBotSetup())
                                                  : GetBotArmySlotContainer(frame, manaMultiplier);
    // The first argument selects the side: false asks for the computer's static deck, true in
    // OnPlayerDataSet for the player's. Only the slots are replaced, so a mana multiplier taken
    // from a fixed deck stays in force.
    if (GetRuntimeConfig(frame).TryGetDeckSlots(false, deck)) slots = PlayerHelper::AllocateArmySlots(frame, deck);
    frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, BotPlayer, slots, manaMultiplier);
    // In a tutorial the army is spawned without a bot agent being requested here.
    if (!Globals(frame).IsTutorial) {
        frame.Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel, BotPlayer);
    }
    FrameHelper::UpdatePlayerState(frame, BotPlayer, PlayerState::Bot);
}

// Tries three sources in order: the fixed deck at the configured index, a copy of player 0's deck,
// then a generated deck equivalent to it. Only the fixed deck can change the mana multiplier; the
// others leave it at 1.
ArmySlotContainer BattleControllerSystem::GetBotArmySlotContainer(Frame& frame, FixedPoint& manaMultiplier) {
    manaMultiplier = FixedPoint::One;
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    const auto* statics = frame.FindAsset<BotStaticDecksSettings>(config.BotStaticDecksSettings);
    if (const BotStaticDecksSettings::Deck* fixed = statics != nullptr ? statics->GetDeck(config.BotStaticDeckIndex) : nullptr) {
        manaMultiplier = fixed->ManaMultiplier;
        return PlayerHelper::AllocateArmySlots(frame, fixed->Slots);
    }
    // Without bot battle settings there is nothing to generate from: the computer mirrors player 0.
    if (frame.FindAsset<BotBattleSettings>(config.BotBattleSettings) == nullptr) {
        return PlayerHelper::AllocateArmySlots(frame, PlayerHelper::GetDeck(frame, 0));
    }
    const std::vector<ArmySlot> playerDeck = PlayerHelper::GetDeck(frame, 0);
    // The generator follows the hand rule of the battle, and the endless one serves whatever is
    // not Limited.
    if (GetBattleSettings(frame).Container.Hand.HandSystemType == HandSystemType::Limited) {
        return PlayerHelper::AllocateArmySlots(frame, LimitedDeckGenerator().GetBestGeneratedEquivalentSetup(frame, playerDeck));
    }
    return PlayerHelper::AllocateArmySlots(frame, EndlessDeckGenerator().GetBestGeneratedEquivalentSetup(frame, playerDeck));
}

void BattleControllerSystem::ActivateArmyBotControl(Frame& frame, int32_t player, SimKit::FrameBool status) {
    SimKit::EntityHandle army;
    // Does nothing, not even the event, when automatic battle is not allowed or the player has no
    // army.
    if (!GetRuntimeConfig(frame).AutoBattleAvailable || !FrameHelper::TryFindArmyOfPlayer(frame, player, army)) return;
    const bool on = static_cast<bool>(status);
    const bool controlled = frame.Has<BotArmy>(army);
    // The BotArmy component shows whether a bot already holds the army, so a repeated request
    // neither adds a second agent nor removes one that is not there.
    if (on && !controlled) {
        frame.Signals().Raise(&ISignalInitializeBotAgentWithMaxLevel::InitializeBotAgentWithMaxLevel, player);
    } else if (!on && controlled) {
        frame.Signals().Raise(&ISignalRemoveBotAgent::RemoveBotAgent, player);
    }
    // Handing control back also drops a raised speed, whether or not a bot was in control.
    if (!on) frame.Signals().Raise(&ISignalSetBattleSpeed::SetBattleSpeed, BattleSpeed::Normal);
    frame.Events().Raise<EventOnActivateArmyBotControl>(player);
}

void BattleControllerSystem::UpdatePlayersConnection(Frame& frame) {
    constexpr auto notPresent = static_cast<uint32_t>(SimKit::PlayerInputFlags::PlayerNotPresent);
    for (int32_t player = 0; player < BattleController::MaxPlayers; ++player) {
        PlayerState state = PlayerState::None;
        // Only Connected can turn into Disconnected. Empty slots and the computer's slot, which is
        // in state Bot, are passed over, and a player already marked is not updated again.
        if (!FrameHelper::TryGetPlayerState(frame, player, state) || state != PlayerState::Connected) continue;
        if ((frame.GetPlayerInputFlags(player) & notPresent) != 0) {
            FrameHelper::UpdatePlayerState(frame, player, PlayerState::Disconnected);
        }
    }
}

// Handles first data and a return alike. The first call finds None, spawns the army and sets
// Connected; after a drop to Disconnected, another call only sets Connected again.
void BattleControllerSystem::OnPlayerDataSet(Frame& frame, int32_t player) {
    PlayerState state = PlayerState::None;
    if (!FrameHelper::TryGetPlayerState(frame, player, state)) {
        SimKit::SimLog::Error("Battle", "start data of player {} ignored: the battle keeps 4 player slots", player);
        return;
    }
    if (state == PlayerState::None) {
        // The tutorial's player set-up (unless it plays the lobby deck), else the configuration's static
        // player deck, else the player's own deck. Data sent again after a reconnect never spawns a
        // second army.
        std::vector<DeckSlot> deck;
        const TutorialSettings* tutorial = FindTutorialSettings(frame);
        const bool tutorialArmy = tutorial != nullptr && !tutorial->UsePlayerLobbyDeckAndRealCards;
        // TryGetDeckSlots fills deck while it is being tested, so the branch after it reads the
        // filled list. The tutorial set-up is tested first and hides a static deck.
        const ArmySlotContainer slots = tutorialArmy ? PlayerHelper::AllocateArmySlots(frame, tutorial->GetPlayerSetup())
                                        : GetRuntimeConfig(frame).TryGetDeckSlots(true, deck)
                                            ? PlayerHelper::AllocateArmySlots(frame, deck)
                                            : PlayerHelper::AllocatePlayerArmySlots(frame, player);
        frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, player, slots, FixedPoint::One);
        // Must follow the spawn signal, because it looks up the army and reads its starting card
        // count.
        CheckArmyWithoutKnownCards(frame, player);
        if (GetRuntimeConfig(frame).BotControlsPlayer) {
            frame.Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel, player);
        }
    }
    FrameHelper::UpdatePlayerState(frame, player, PlayerState::Connected);
}

void BattleControllerSystem::CheckArmyWithoutKnownCards(Frame& frame, int32_t player) {
    // A deck that names only cards missing from the battle's card list spawns an army with nothing to
    // play. No card played and no troop lost will ever ask the defeat rule about it, so it is asked now.
    const RuntimePlayer* data = SimKit::GetPlayerData<RuntimePlayer>(frame, player);
    SimKit::EntityHandle entity;
    // A player who sent no cards, or a battle without a card list, is left alone: this check is
    // meant for decks that named cards and got none.
    if (data == nullptr || data->DeckSlots.empty() || frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards) == nullptr) return;
    if (!FrameHelper::TryFindArmyOfPlayer(frame, player, entity)) return;
    // One known card is enough to leave the army to the usual defeat rule.
    if (frame.Get<Army>(entity).StartAmountCards != 0) return;
    SimKit::SimLog::Warning("Battle", "the deck of player {} names no card of this battle: its army stands defeated", player);
    frame.Signals().Raise(&ISignalCheckArmyDefeated::CheckArmyDefeated, player, EmptyArmyDelayDefeated);
}

void BattleControllerSystem::OnClientReady(Frame& frame, int32_t playerIndex) {
    // The index comes from a peer's command: one outside the four slots changes nothing.
    if (!Globals(frame).BattleController.ReadyClientStatuses.Set(playerIndex, true)) {
        SimKit::SimLog::Warning("Battle", "ready report of player {} ignored", playerIndex);
    }
}

void BattleControllerSystem::StartBattle(Frame& frame) {
    BattleController& controller = Globals(frame).BattleController;
    // A start signal in any state but Waiting is ignored; otherwise it would set a running
    // battle's clock back to zero or revive an ended one.
    if (controller.State != BattleState::Waiting) return;
    const BattleSettings& settings = GetBattleSettings(frame);
    controller.BattleTimer = FixedPoint::Zero;
    controller.TotalBattleTime = settings.Container.Main.Time;
    controller.State = BattleState::Running;
    controller.BattleResultInfo.IdWinner = BattleResultInfo::NoWinner;
    controller.SquadSpawnType = settings.Container.Hand.SquadSpawnType;
    // Comes after the state, times and spawn type are set, so that systems answering the set-up
    // signal find a running battle with its values in place.
    ActivateGameMode(frame);
    if (Globals(frame).IsTutorial) {
        SystemEnable(frame, SystemId::TutorialSystem);
        frame.Signals().Raise(&ISignalStartTutorial::StartTutorial);
    }
    LogUtils::LogDecksSetup(frame);
}

void BattleControllerSystem::ActivateGameMode(Frame& frame) {
    const BattleSettings& settings = GetBattleSettings(frame);
    Globals(frame).BattleMode = settings.BattleMode;
    SystemId mode{};
    // The mode system is switched on before the set-up signal goes out. A battle mode without a
    // matching system enables none, yet the signal is still raised.
    if (BattlePauseSystem::TryGetModeSystem(settings.BattleMode, mode)) SystemEnable(frame, mode);
    frame.Signals().Raise(&ISignalStartSetupBattleMode::StartSetupBattleMode);
    // Switches on the one hand system that matches the settings.
    switch (settings.Container.Hand.HandSystemType) {
        case HandSystemType::Endless: SystemEnable(frame, SystemId::EndlessHandSystem); break;
        case HandSystemType::Limited: SystemEnable(frame, SystemId::LimitedHandSystem); break;
    }
}

void BattleControllerSystem::SetBattleSpeed(Frame& frame, BattleSpeed speed) {
    // The speed multiplies the tick length, so a value outside the enumeration from a peer's command
    // (0 would stop the clock, a negative one run it backwards) is refused.
    if (speed != BattleSpeed::Normal && speed != BattleSpeed::X2 && speed != BattleSpeed::X3) {
        SimKit::SimLog::Warning("Battle", "battle speed {} refused", static_cast<int32_t>(speed));
        return;
    }
    // Speed requests count only in a running battle, a return to normal included.
    if (Globals(frame).BattleController.State != BattleState::Running) return;
    // Faster speeds are for a player alone; a return to normal is always accepted.
    if (speed != BattleSpeed::Normal && frame.PlayerCount() >= 2) return;
    SetSpeed(frame, speed);
}

void BattleControllerSystem::OnBattleEnded(Frame& frame, BattleResultInfo result) {
    // Calls SetSpeed directly, because SetBattleSpeed refuses a battle that is not running and the
    // end may come while still waiting. When a bot controls the player, the current speed is kept.
    if (!GetRuntimeConfig(frame).BotControlsPlayer) SetSpeed(frame, BattleSpeed::Normal);
    BattleController& controller = Globals(frame).BattleController;
    controller.State = BattleState::Ended;
    controller.BattleResultInfo = result;
    // Raised after the state and result are stored, so listeners already see the battle as ended.
    frame.Signals().Raise(&ISignalPauseBattle::PauseBattle);
    const BattleStatisticsInfo statistics = BattleHelper::GetBattleStatisticsInfo(frame, result);
    frame.Events().Raise<EventOnBattleEnded>(result, statistics);
    // Comes last: from here Update no longer runs, so the battle clock and the connection watch
    // stop.
    SystemDisable(frame, SystemId::BattleControllerSystem);
}

}  // namespace Halvrek::Systems
