#pragma once
// The signals the graphics quality service listens to and fires.
#include <cstdint>

#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::Client {

// Fired by the battle's frame-rate counter: a measuring window was too slow.
struct LowPerformanceDetectedSignal {
    double AverageFPS = 0;
};
// Fired after an automatic lowering, and after the player set a level.
struct AutoLevelGraphicsQualitySetSignal {};
struct ManuallyLevelGraphicsQualitySetSignal {};
// The battle manager's start and end of a battle (the fields are the battle client's; the quests read
// the outcome).
struct StartBattleSignal {};
enum class BattleFinishType : int32_t {
    Error = 0, Time = 1, Extermination = 2, Flags = 3, Points = 4, Commander = 5, Portal = 6, Concede = 7
};
struct BattleResultInfo {
    BattleFinishType FinishType = BattleFinishType::Error;
    int32_t IdWinner = -1;
    bool BattleNotStartedCorrectly = false;
};
struct FinishBattleSignal {
    bool LocalPlayerWin = false;
    ::Halvrek::Client::BattleResultInfo BattleResultInfo;
    SharedLogic::PlayerData::CardsData::BattleMode BattleMode = SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture;
    int32_t GameType = 0;  // the game director's GameType value
};

} // namespace Halvrek::Client
