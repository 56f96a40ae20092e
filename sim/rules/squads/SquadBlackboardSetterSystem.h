#pragma once
// SquadBlackboardSetterSystem: position 34 of the battle's system list, a signal-only system. Turns the
// order signals (player commands, card play, tutorial, computer opponent, spells, the squad's own state
// machine) into the squad's blackboard keys and Squad order fields, which its state machine reads.
#include <string_view>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetCancelOrderIsHasMeleeTarget.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"

namespace Halvrek::Systems {

// The squad blackboard keys the battle rules write; a squad's BlackboardInitializer declares them.
struct SquadBlackboardKeys {
    static constexpr std::string_view IdOrder = "IdOrder";                          // Integer
    static constexpr std::string_view OrderTargetPosition = "OrderTargetPosition";  // Vector3
    static constexpr std::string_view TargetAttack = "TargetAttack";                // Entity
    static constexpr std::string_view HasSoftOrder = "HasSoftOrder";                // Boolean
    static constexpr std::string_view SoftOrderTargetPosition = "SoftOrderTargetPosition";  // Vector3
    static constexpr std::string_view IsFear = "IsFear";                            // Boolean
    static constexpr std::string_view CancelOrderIsHasMeleeTarget = "CancelOrderIsHasMeleeTarget";  // Boolean
};

class SquadBlackboardSetterSystem : public SimKit::SignalOnlySystem,
                                    public ISignalSquadSetOrder,
                                    public ISignalSquadCancelOrder,
                                    public ISignalSquadSetSoftOrder,
                                    public ISignalSquadCancelSoftOrder,
                                    public ISignalSquadSetFear,
                                    public ISignalSquadSetCancelOrderIsHasMeleeTarget {
public:
    static constexpr SystemId Id = SystemId::SquadBlackboardSetterSystem;

    // A player orders only his own squads; a berserk squad takes no orders.
    void SquadSetOrder(SimKit::Frame& frame, int32_t playerIndex, SimKit::EntityHandle squadEntity, int32_t idOrder,
                       SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) override;
    // The empty order without target; always takes effect.
    void SquadCancelOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef) override;
    void SquadSetSoftOrder(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SimKit::FixedVector3 targetPosition) override;
    void SquadCancelSoftOrder(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) override;
    void SquadSetFear(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SimKit::FrameBool status) override;
    void SquadSetCancelOrderIsHasMeleeTarget(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                             SimKit::FrameBool status) override;

    // True exactly for a Cancel to a squad without an order.
    [[nodiscard]] static bool IsOrderNotAffect(SimKit::Frame& frame, SimKit::EntityHandle entity, int32_t newIdOrder);
    // Writes the order into the blackboard and the Squad fields, then raises the two events and
    // OnSetSquadOrder. Nothing happens for an entity that is no squad.
    static void SetOrder(SimKit::Frame& frame, SimKit::EntityHandle entity, int32_t idOrder, SimKit::FixedVector3 targetPosition,
                         SimKit::EntityHandle targetEntity);

    // Read helpers: Empty, false, none or the zero vector for an entity without Squad or blackboard.
    [[nodiscard]] static bool SquadHasOrder(SimKit::Frame& frame, SimKit::EntityHandle entity);
    [[nodiscard]] static OrderType GetOrderType(SimKit::Frame& frame, SimKit::EntityHandle entity);
    [[nodiscard]] static bool SquadSoftHasOrder(SimKit::Frame& frame, SimKit::EntityHandle entity);
    [[nodiscard]] static SimKit::EntityHandle GetTargetAttack(SimKit::Frame& frame, SimKit::EntityHandle entity);
    static bool TryGetMovementOrder(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::FixedVector3& targetPosition);
};

}  // namespace Halvrek::Systems
