#pragma once
// Pause and resume: a pause switches off the battle mode and the systems that move, fight and
// decide (damage, death, projectiles, perks, auras and the determining-winner phases keep running)
// and counts the pause's length.
#include <array>

#include "platform/simkit/Frame.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"

namespace Halvrek::Systems {

class BattlePauseSystem : public SimKit::FrameSystem, public ISignalPauseBattle, public ISignalResumeBattle {
public:
    static constexpr SystemId Id = SystemId::BattlePauseSystem;

    // Switched off by a pause and on again by the resume, in this order, after the mode's system.
    static constexpr std::array<SystemId, 17> PausedSystems{
        SystemId::TimeSystem,
        SystemId::FlagSystem,
        SystemId::BotSystem,
        SystemId::BotUtilityAISystem,
        SystemId::TowerHFSMUpdaterSystem,
        SystemId::CommanderHFSMUpdaterSystem,
        SystemId::SquadHFSMUpdaterSystem,
        SystemId::UnitHFSMUpdaterSystem,
        SystemId::BattleControllerSystem,
        SystemId::ManaSystem,
        SystemId::SquadMotorSystem,
        SystemId::SquadMovementIntersectionSystem,
        SystemId::SimNavigationSystem,
        SystemId::UnitMotorSystem,
        SystemId::UnitAttackSystem,
        SystemId::TrapsSystem,
        SystemId::TroopMemorySystem,
    };

    // The system that runs a battle mode; false for a value outside the enumeration.
    [[nodiscard]] static bool TryGetModeSystem(BattleMode mode, SystemId& id);

    void Update(SimKit::Frame& frame) override;
    void PauseBattle(SimKit::Frame& frame) override;
    void ResumeBattle(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
