// The lobby's battle entry over the game director and the game-entry director: apart from the other
// lobby ports so that the room side's headers are compiled only here.
#include "client/room/GameEntryDirector.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

std::shared_ptr<LobbyBattleEntry> LobbyBattleEntry::From(DI::DiContainer& container) {
    return std::make_shared<LobbyBattleEntry>(container.Resolve<GameDirector>(), container.Resolve<GameEntryDirector>());
}

bool LobbyBattleEntry::IsReconnected() const { return game_->IsReconnected(); }
void LobbyBattleEntry::ReconnectInBattle() { game_->ReconnectInBattle(); }
bool LobbyBattleEntry::IsFastStart() const { return entry_->IsFastStart; }
void LobbyBattleEntry::ResetFastBattle() { entry_->ResetFastBattle(); }
Tasks::Task<void> LobbyBattleEntry::FindPVP() { return entry_->FindPVP(); }
void LobbyBattleEntry::StartTutorial() { entry_->StartTutorial(); }
void LobbyBattleEntry::StartTraining() { entry_->StartTraining(); }

} // namespace Halvrek::Client
