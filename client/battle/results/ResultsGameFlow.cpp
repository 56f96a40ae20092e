// Apart from ResultsPorts.cpp: the room side's headers and the application signals do not mix in one unit.
#include "client/battle/results/ResultsPorts.h"
#include "client/room/GameDirector.h"
#include "client/room/GameEntryDirector.h"

namespace Halvrek::Client::Battle {

GameType GameDirectorResultsFlow::CurrentGameType() const { return gameDirector_.CurrentGameType; }
Systems::BattleMode GameDirectorResultsFlow::CurrentBattleMode() const { return gameDirector_.CurrentBattleMode; }
PlayerRoomInfo GameDirectorResultsFlow::OpponentRoomInfo() const { return gameDirector_.GetEnemyInfo(); }
bool GameDirectorResultsFlow::CanShowFightMore() const { return gameEntryDirector_.CanShowFightMore(); }
void GameDirectorResultsFlow::UseFastBattle() { gameEntryDirector_.UseFastBattle(); }
void GameDirectorResultsFlow::ResetFastBattle() { gameEntryDirector_.ResetFastBattle(); }
void GameDirectorResultsFlow::FinishGame() { gameDirector_.FinishGame(); }

}  // namespace Halvrek::Client::Battle
