#pragma once
// UnitBlackboardSetterSystem: position 40 of the battle's system list, a signal-only system. Writes what
// a unit's state machine acts on: the attack target and attack index its squad chose for it, and the
// formation place the squad motor hands it.
#include <string_view>

#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalUnitSetTargetPosition.h"
#include "sim/schema/frame/signals/ISignalUnitUpdateTargetAttack.h"

namespace Halvrek::Systems {

// The unit blackboard keys the battle rules write; a unit's BlackboardInitializer declares them.
struct UnitBlackboardKeys {
    static constexpr std::string_view TargetAttack = "TargetAttack";            // Entity
    static constexpr std::string_view TargetPosition = "TargetPosition";        // Vector3
    static constexpr std::string_view HasTargetPosition = "HasTargetPosition";  // Boolean
    static constexpr std::string_view IsStunned = "IsStunned";                  // Boolean
};

class UnitBlackboardSetterSystem : public SimKit::SignalOnlySystem,
                                   public ISignalUnitSetTargetPosition,
                                   public ISignalUnitUpdateTargetAttack {
public:
    static constexpr SystemId Id = SystemId::UnitBlackboardSetterSystem;
    // "TargetPosition" = the place, "HasTargetPosition" = true; nothing for an entity without a blackboard.
    void UnitSetTargetPosition(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::FixedVector3 targetPosition) override;
    // "TargetAttack" = the target, UnitAttack.AttackId = idAttack.
    void UnitUpdateTargetAttack(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::EntityHandle targetEntityRef,
                                int32_t idAttack) override;
};

}  // namespace Halvrek::Systems
