#pragma once
// The battle's state machine: waits until every client has reported ready (ending the battle with an
// error when they do not within 10 s), counts down, starts the battle and its mode, keeps the battle
// timer and the speed, and ends the battle with its result and statistics.
#include <cstdint>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/BattleSpeed.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/components/ArmySlotContainer.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnPlayerDataSet.h"
#include "sim/schema/frame/signals/ISignalSetBattleSpeed.h"
#include "sim/schema/frame/signals/ISignalStartBattle.h"

namespace Halvrek::Systems {

class BattleControllerSystem : public SimKit::FrameSystem,
                               public ISignalOnPlayerDataSet,
                               public ISignalOnBattleEnded,
                               public ISignalStartBattle,
                               public ISignalOnClientReady,
                               public ISignalSetBattleSpeed,
                               public ISignalActivateArmyBotControl {
public:
    static constexpr SystemId Id = SystemId::BattleControllerSystem;
    // Time the clients have to report ready (raw 655360).
    static constexpr SimKit::FixedPoint maxWaitingTimerAllArmies = SimKit::FixedPoint::FromInt(10);
    // Player slot of the computer opponent in a battle against the computer.
    static constexpr int32_t BotPlayer = 1;
    // How long an army spawned without a card it knows stands before its defeat is confirmed.
    static constexpr SimKit::FixedPoint EmptyArmyDelayDefeated = SimKit::FixedPoint::FromRaw(32768);  // 0.5 s

    void OnInit(SimKit::Frame& frame) override;
    void Update(SimKit::Frame& frame) override;

    void OnPlayerDataSet(SimKit::Frame& frame, int32_t player) override;
    void OnBattleEnded(SimKit::Frame& frame, BattleResultInfo result) override;
    void StartBattle(SimKit::Frame& frame) override;
    void OnClientReady(SimKit::Frame& frame, int32_t playerIndex) override;
    void SetBattleSpeed(SimKit::Frame& frame, BattleSpeed speed) override;
    // Auto-battle on or off (when the configuration allows it): hands the army to the computer or
    // takes it back, returns to normal speed when switched off, and reports the switch.
    void ActivateArmyBotControl(SimKit::Frame& frame, int32_t player, SimKit::FrameBool status) override;

    // The computer opponent's slots outside a tutorial: the static bot deck the configuration picks
    // (with its mana multiplier), else a deck generated to match player 0's.
    [[nodiscard]] static ArmySlotContainer GetBotArmySlotContainer(SimKit::Frame& frame, SimKit::FixedPoint& manaMultiplier);

    // Tick length = the normal tick length × the speed's value.
    static void SetSpeed(SimKit::Frame& frame, BattleSpeed speed);

private:
    static void CheckArmyWithoutKnownCards(SimKit::Frame& frame, int32_t player);
    static void WaitingBattle(SimKit::Frame& frame);
    static void InitializeBot(SimKit::Frame& frame);
    static void ActivateGameMode(SimKit::Frame& frame);
    static void UpdatePlayersConnection(SimKit::Frame& frame);
};

}  // namespace Halvrek::Systems
