#pragma once
// The signals the graphics quality service listens to and fires.
#include "client/shell/util/GameType.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/BattleResultInfo.h"

namespace Halvrek::Client {

// Fired by the battle's frame-rate counter: a measuring window was too slow.
struct LowPerformanceDetectedSignal {
    double AverageFPS = 0;
};
// Fired after an automatic lowering, and after the player set a level.
struct AutoLevelGraphicsQualitySetSignal {};
struct ManuallyLevelGraphicsQualitySetSignal {};
// The battle manager's start and end of a battle (the battle client fills the fields; the quests read them).
struct StartBattleSignal {};
using BattleFinishType = Systems::BattleFinishType;
struct FinishBattleSignal {
    bool LocalPlayerWin = false;
    Systems::BattleResultInfo BattleResultInfo;
    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    Client::GameType GameType = Client::GameType::None;
};

} // namespace Halvrek::Client
