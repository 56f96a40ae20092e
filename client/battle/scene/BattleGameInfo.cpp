/*
 * Passes the battle scene's questions about the current battle on to the GameDirector, and control
 * of the simulation on to the BattleSessionRunner. Both adapters hold a bare reference, so the
 * director and the runner must outlive them. Nothing is cached here: two calls in a row can give
 * different answers if the room side changes between them.
 */
#include "client/battle/scene/BattleGameInfo.h"

#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"

namespace Halvrek::Client::Battle {

GameType GameDirectorBattleInfo::CurrentGameType() const { return director_.CurrentGameType; }
Systems::BattleMode GameDirectorBattleInfo::CurrentBattleMode() const { return director_.CurrentBattleMode; }
std::string GameDirectorBattleInfo::CurrentBattleLocationCode() const { return director_.CurrentBattleLocationCode; }
int32_t GameDirectorBattleInfo::CurrentBotStrength() const { return director_.CurrentBotStrength; }
std::optional<std::string> GameDirectorBattleInfo::CurrentTutorial() const { return director_.CurrentTutorial; }
bool GameDirectorBattleInfo::IsReconnected() const { return director_.IsReconnected(); }
PlayerRoomInfo GameDirectorBattleInfo::EnemyPlayerInfo() const { return director_.GetEnemyInfo(); }
PlayerRoomInfo GameDirectorBattleInfo::GetLocalPlayerRoomInfo() const { return director_.GetLocalPlayerRoomInfo(); }
std::string GameDirectorBattleInfo::GetLastRoomName() const { return director_.GetLastRoomName(); }
std::string GameDirectorBattleInfo::CurrentBattleId() const { return director_.CurrentBattleId(); }
void GameDirectorBattleInfo::ConfirmPlayerIsReady() { director_.ConfirmPlayerIsReady(); }

// The pointer can be null, which BattleManager::Tick tests for, so ask again at each use instead
// of keeping it.
SimKit::SimulationSession* BattleSessionSource::RunningSession() { return runner_.Session(); }
void BattleSessionSource::Step() { runner_.Step(); }
void BattleSessionSource::ShutdownAll() { runner_.Shutdown(); }

}  // namespace Halvrek::Client::Battle
