#pragma once
// The battle state machine's record, kept inline in FrameGlobals; declaration order is the frame's
// serialisation order.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleSpeed.h"
#include "sim/schema/components/BattleState.h"
#include "sim/schema/components/FrameFixedArray.h"
#include "sim/schema/components/PlayerState.h"
#include "sim/schema/components/SquadSpawnType.h"
#include "sim/schema/components/ValueHash.h"

namespace Halvrek::Systems {

struct BattleController {
    // Player slots the controller keeps state for.
    static constexpr int32_t MaxPlayers = 4;

    BattleSpeed Speed{};
    BattleState State = BattleState::Waiting;
    int32_t TotalBattleTime = 0;                         // whole seconds, set at the start
    FrameFixedArray<PlayerState, MaxPlayers> players;    // by player index
    SimKit::FrameBool AllClientsReady;                   // the countdown runs
    SimKit::FrameBool IsDeterminingWinnerForExtermination;
    FrameFixedArray<SimKit::FrameBool, MaxPlayers> ReadyClientStatuses;
    Systems::SquadSpawnType SquadSpawnType = Systems::SquadSpawnType::SinglePoint;
    SimKit::FixedPoint BaseSpeed;                 // tick length at normal speed
    SimKit::FixedPoint BattleTimer;               // seconds since the start, verified frames only
    SimKit::FixedPoint MaxWaitingTimerAllArmies;  // seconds left for the clients to get ready
    SimKit::FixedPoint Time;                      // the battle clock
    SimKit::FixedPoint WaitingTimer;              // seconds left of the countdown
    Systems::BattleResultInfo BattleResultInfo;

    bool operator==(const BattleController&) const = default;
    [[nodiscard]] int32_t GetHash() const { return RecordValueHash(*this, 1223); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Speed", &BattleController::Speed},
        SimKit::Field{"State", &BattleController::State},
        SimKit::Field{"TotalBattleTime", &BattleController::TotalBattleTime},
        SimKit::Field{"players", &BattleController::players},
        SimKit::Field{"AllClientsReady", &BattleController::AllClientsReady},
        SimKit::Field{"IsDeterminingWinnerForExtermination", &BattleController::IsDeterminingWinnerForExtermination},
        SimKit::Field{"ReadyClientStatuses", &BattleController::ReadyClientStatuses},
        SimKit::Field{"SquadSpawnType", &BattleController::SquadSpawnType},
        SimKit::Field{"BaseSpeed", &BattleController::BaseSpeed},
        SimKit::Field{"BattleTimer", &BattleController::BattleTimer},
        SimKit::Field{"MaxWaitingTimerAllArmies", &BattleController::MaxWaitingTimerAllArmies},
        SimKit::Field{"Time", &BattleController::Time},
        SimKit::Field{"WaitingTimer", &BattleController::WaitingTimer},
        SimKit::Field{"BattleResultInfo", &BattleController::BattleResultInfo},
    };
};

}  // namespace Halvrek::Systems
