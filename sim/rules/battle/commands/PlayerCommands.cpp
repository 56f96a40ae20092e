/*
 * Turns the commands that players send into signals and events of the simulation frame.
 * PlayerCommands::Execute finds the concrete type of a command and calls that type's Execute,
 * which checks its own conditions and then raises a signal. Entity handles that name nothing alive
 * are replaced by None or stop the command before a signal goes out. The two commands that end a
 * battle share one helper, and the development commands take their permission as an argument of
 * Apply.
 */
#include "sim/rules/battle/commands/PlayerCommands.h"

#include <utility>

#include "sim/rules/battle/BattlePauseSystem.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnPlayerSendEmojiSignal.h"
#include "sim/schema/frame/signals/ISignalRemoveBotAgent.h"
#include "sim/schema/frame/signals/ISignalSetBattleSpeed.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalTapTutorialStep.h"

namespace Halvrek::Commands {

using SimKit::Frame;
using namespace Halvrek::Systems;

namespace {

// Running is the one state that passes; in every other state the callers drop their command.
bool IsRunning(const Frame& frame) {
    return Globals(frame).BattleController.State == BattleState::Running;
}

// The end of a battle by a command: the mode and the determining-winner phases stop first, so that no
// mode system raises a second end afterwards.
void EndBattle(Frame& frame, BattleFinishType finishType, int32_t winner) {
    SystemId mode{};
    // A battle mode without a system of its own leaves nothing to switch off here.
    if (BattlePauseSystem::TryGetModeSystem(Globals(frame).BattleMode, mode)) SystemDisable(frame, mode);
    SystemDisable(frame, SystemId::WinPointsDeterminingWinnerSystem);
    SystemDisable(frame, SystemId::EndlessDeckDeterminingWinnerSystem);
    BattleResultInfo result;
    result.FinishType = finishType;
    result.IdWinner = winner;
    // Both callers test IsRunning first, so the battle did start.
    result.BattleNotStartedCorrectly = false;
    frame.Signals().Raise(&ISignalOnBattleEnded::OnBattleEnded, result);
}

// Walks the tuple by recursion at compile time and tests one type per step at run time: a
// ConcedeCommand, at index 7, fails seven casts and runs at the eighth. Past the last index the
// answer is false and nothing has run.
template <size_t I = 0>
bool Dispatch(const SimKit::SimulationCommand& command, Frame& frame, int32_t sender) {
    if constexpr (I == std::tuple_size_v<PlayerCommandTypes>) {
        return false;
    } else {
        using T = std::tuple_element_t<I, PlayerCommandTypes>;
        if (const auto* typed = dynamic_cast<const T*>(&command)) {
            typed->Execute(frame, sender);
            return true;
        }
        return Dispatch<I + 1>(command, frame, sender);
    }
}

}  // namespace

bool PlayerCommands::Execute(const SimKit::SimulationCommand& command, Frame& frame, int32_t sender) {
    return Dispatch(command, frame, sender);
}

void ApplyCardCommand::Execute(Frame& frame, int32_t sender) const {
    // A target squad that no longer lives becomes None, and the card request still goes out.
    frame.Signals().Raise(&ISignalApplyCard::ApplyCard, sender, SlotID, SimKit::FrameBool(HasTargetPosition),
                          TargetPosition, PlayerCommands::LiveOrNone(frame, TargetSquadEntity));
}

void SetSquadOrderCommand::Execute(Frame& frame, int32_t sender) const {
    // An order for an entity that no longer lives (or never did) has nothing to act on.
    if (!frame.Exists(SquadEntity)) return;
    // Only the ordered squad must be alive; a dead target squad becomes None and the order still
    // goes out.
    frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, sender, SquadEntity, IdOrder, TargetPosition,
                          PlayerCommands::LiveOrNone(frame, TargetSquadEntity));
}

void ChangePlayerToBotCommand::Execute(Frame& frame, int32_t sender) const {
    Apply(frame, sender, PlayerCommands::DevelopmentCommandsAllowed(frame));
}

void ChangePlayerToBotCommand::Apply(Frame& frame, int32_t sender, bool developmentCommands) const {
    if (!developmentCommands || playerToChange != sender) return;
    // The agent signal goes out first, so its receivers still see the player's former state.
    frame.Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel,
                          playerToChange);
    FrameHelper::UpdatePlayerState(frame, playerToChange, PlayerState::Bot);
}

void ChangeBotToPlayerCommand::Execute(Frame& frame, int32_t sender) const {
    Apply(frame, sender, PlayerCommands::DevelopmentCommandsAllowed(frame));
}

void ChangeBotToPlayerCommand::Apply(Frame& frame, int32_t sender, bool developmentCommands) const {
    if (!developmentCommands || playerIndex != sender) return;
    SimKit::EntityHandle army;
    // Leaves before anything changes: a player without an army keeps both the agent and the state.
    if (!FrameHelper::TryFindArmyOfPlayer(frame, playerIndex, army)) return;
    frame.Signals().Raise(&ISignalRemoveBotAgent::RemoveBotAgent, playerIndex);
    FrameHelper::UpdatePlayerState(frame, playerIndex, PlayerState::Connected);
}

void TapTutorialStepCommand::Execute(Frame& frame, int32_t /*sender*/) const {
    frame.Signals().Raise(&ISignalTapTutorialStep::TapTutorialStep);
}

void ClientReadyCommand::Execute(Frame& frame, int32_t sender) const {
    frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, sender);
}

void CheatEndBattleCommand::Execute(Frame& frame, int32_t sender) const {
    Apply(frame, sender, PlayerCommands::DevelopmentCommandsAllowed(frame));
}

void CheatEndBattleCommand::Apply(Frame& frame, int32_t sender, bool developmentCommands) const {
    if (!developmentCommands || !IsRunning(frame)) return;
    const int32_t other = sender == 0 ? 1 : 0;
    // The id is relative to the sender: from player 1, 0 makes player 1 the winner, 1 makes player
    // 0 the winner, and 2 gives a draw.
    const int32_t winner = LocalIdWinner == 0 ? sender : LocalIdWinner == 1 ? other : BattleResultInfo::Draw;
    EndBattle(frame, BattleFinishType::Time, winner);
}

void ConcedeCommand::Execute(Frame& frame, int32_t sender) const {
    if (!IsRunning(frame)) return;
    EndBattle(frame, BattleFinishType::Concede, sender == 0 ? 1 : 0);
}

void SendEmojiCommand::Execute(Frame& frame, int32_t sender) const {
    // The event names the sender, while the signal carries the code alone. Code is optional and is
    // passed on even when unset.
    frame.Events().Raise<EventOnSendEmoji>(sender, EventText(Code));
    frame.Signals().Raise(&ISignalOnPlayerSendEmojiSignal::OnPlayerSendEmojiSignal, Code);
}

void ActivateArmyBotControlCommand::Execute(Frame& frame, int32_t sender) const {
    frame.Signals().Raise(&ISignalActivateArmyBotControl::ActivateArmyBotControl, sender,
                          SimKit::FrameBool(Status));
}

void SetBattleSpeedCommand::Execute(Frame& frame, int32_t /*sender*/) const {
    // The speed multiplies the tick length: only the three speeds of the rules travel on.
    if (Speed != BattleSpeed::Normal && Speed != BattleSpeed::X2 && Speed != BattleSpeed::X3) return;
    frame.Signals().Raise(&ISignalSetBattleSpeed::SetBattleSpeed, Speed);
}

void DisableBotControlsPlayerCommand::Execute(Frame& frame, int32_t sender) const {
    if (!IsRunning(frame)) return;
    // Unlike ChangeBotToPlayerCommand, this needs no development build and sets no player state
    // itself.
    frame.Signals().Raise(&ISignalRemoveBotAgent::RemoveBotAgent, sender);
}

}  // namespace Halvrek::Commands
