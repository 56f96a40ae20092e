/*
 * Orders meet in SetOrder, which keeps two copies of them, one in the blackboard and one in the
 * Last fields of Squad, and then raises the events and the signal. Soft orders, fear and the melee
 * flag live in blackboard keys alone and raise nothing here. The read helpers look at the
 * blackboard copy, so they answer Empty for a squad that has no blackboard, even when its Squad
 * fields hold an order.
 */
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"

#include "platform/botai/AgentBlackboard.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnSetOrder.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"

namespace Halvrek::Systems {

using BotAI::AgentBlackboard;
using SimKit::EntityHandle;
using SimKit::FixedVector3;
using SimKit::Frame;
using Keys = SquadBlackboardKeys;

namespace {

// The blackboard of a squad entity, or nullptr.
AgentBlackboard* SquadBlackboard(Frame& frame, EntityHandle entity) {
    if (!frame.Has<Squad>(entity)) return nullptr;
    return frame.TryGetPointer<AgentBlackboard>(entity);
}

}  // namespace

// Checks who is asking, then leaves the rest to SetOrder. With playerIndex 1 and a squad whose
// team ID is 0 the request is dropped without any event; the same happens without a Team
// component.
void SquadBlackboardSetterSystem::SquadSetOrder(Frame& frame, int32_t playerIndex, EntityHandle squadEntity, int32_t idOrder,
                                                FixedVector3 targetPosition, EntityHandle targetSquadEntity) {
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    if (team == nullptr) return;
    if (playerIndex != team->ID || team->IsBerserk) return;
    SetOrder(frame, squadEntity, idOrder, targetPosition, targetSquadEntity);
}

// Skips the owner and berserk tests of SquadSetOrder. Because it writes Empty and not Cancel,
// IsOrderNotAffect does not hold it back: a squad that is already on Empty has its target cleared
// and its events raised again.
void SquadBlackboardSetterSystem::SquadCancelOrder(Frame& frame, EntityHandle entityRef) {
    SetOrder(frame, entityRef, static_cast<int32_t>(OrderType::Empty), FixedVector3{}, EntityHandle{});
}

// Leaves IdOrder and its target untouched, so a soft order can stand beside a normal one.
void SquadBlackboardSetterSystem::SquadSetSoftOrder(Frame& frame, EntityHandle squadEntity, FixedVector3 targetPosition) {
    AgentBlackboard* board = frame.TryGetPointer<AgentBlackboard>(squadEntity);
    if (board == nullptr) return;
    board->SetBoolean(frame, Keys::HasSoftOrder, true);
    board->SetVector3(frame, Keys::SoftOrderTargetPosition, targetPosition);
}

// Clears the flag only. The old SoftOrderTargetPosition stays in the blackboard, so readers must
// check HasSoftOrder before using it.
void SquadBlackboardSetterSystem::SquadCancelSoftOrder(Frame& frame, EntityHandle squadEntity) {
    AgentBlackboard* board = frame.TryGetPointer<AgentBlackboard>(squadEntity);
    if (board == nullptr) return;
    board->SetBoolean(frame, Keys::HasSoftOrder, false);
}

void SquadBlackboardSetterSystem::SquadSetFear(Frame& frame, EntityHandle squadEntity, SimKit::FrameBool status) {
    if (AgentBlackboard* board = SquadBlackboard(frame, squadEntity)) board->SetBoolean(frame, Keys::IsFear, status);
}

// Unlike SquadSetFear, this needs only a blackboard and does not ask for a Squad component.
void SquadBlackboardSetterSystem::SquadSetCancelOrderIsHasMeleeTarget(Frame& frame, EntityHandle squadEntity,
                                                                      SimKit::FrameBool status) {
    if (AgentBlackboard* board = frame.TryGetPointer<AgentBlackboard>(squadEntity)) {
        board->SetBoolean(frame, Keys::CancelOrderIsHasMeleeTarget, status);
    }
}

// GetOrderType also gives Empty when there is no blackboard, so a Cancel to such a squad is
// dropped too.
bool SquadBlackboardSetterSystem::IsOrderNotAffect(Frame& frame, EntityHandle entity, int32_t newIdOrder) {
    return newIdOrder == static_cast<int32_t>(OrderType::Cancel) && GetOrderType(frame, entity) == OrderType::Empty;
}

void SquadBlackboardSetterSystem::SetOrder(Frame& frame, EntityHandle entity, int32_t idOrder, FixedVector3 targetPosition,
                                           EntityHandle targetEntity) {
    // Orders reach a squad from peers' commands: anything else (a unit, a building, a stale handle)
    // is left alone rather than given order keys it has no use for.
    if (!frame.Has<Squad>(entity)) return;
    // Has to run before IdOrder is written, as it compares the new order with the one still
    // stored.
    if (IsOrderNotAffect(frame, entity, idOrder)) return;
    // The blackboard is optional: without it the Squad fields, the events and the signal still
    // follow.
    if (AgentBlackboard* board = frame.TryGetPointer<AgentBlackboard>(entity)) {
        board->SetInteger(frame, Keys::IdOrder, idOrder);
        board->SetVector3(frame, Keys::OrderTargetPosition, targetPosition);
        board->SetEntity(frame, Keys::TargetAttack, targetEntity);
    }
    Squad* squad = frame.GetPointer<Squad>(entity);
    squad->LastIdOrder = idOrder;
    squad->LastOrderTargetAttack = targetEntity;
    squad->LastOrderTargetPosition = targetPosition;

    const Team* team = frame.TryGetPointer<Team>(entity);
    // Raised after both copies are written, so that handlers reading the squad find the new order.
    frame.Events().Raise<EventTroopBannerNeedUpdate>(entity);
    frame.Events().Raise<EventOnSetOrder>(entity, team != nullptr ? team->ID : 0, idOrder);
    frame.Signals().Raise(&ISignalOnSetSquadOrder::OnSetSquadOrder, entity, static_cast<OrderType>(idOrder), targetEntity);
}

// A Cancel that was accepted is stored like other orders, so this stays true until Empty is
// written.
bool SquadBlackboardSetterSystem::SquadHasOrder(Frame& frame, EntityHandle entity) {
    return GetOrderType(frame, entity) != OrderType::Empty;
}

OrderType SquadBlackboardSetterSystem::GetOrderType(Frame& frame, EntityHandle entity) {
    const AgentBlackboard* board = SquadBlackboard(frame, entity);
    return board != nullptr ? static_cast<OrderType>(board->GetInteger(frame, Keys::IdOrder)) : OrderType::Empty;
}

bool SquadBlackboardSetterSystem::SquadSoftHasOrder(Frame& frame, EntityHandle entity) {
    const AgentBlackboard* board = SquadBlackboard(frame, entity);
    return board != nullptr && board->GetBoolean(frame, Keys::HasSoftOrder);
}

EntityHandle SquadBlackboardSetterSystem::GetTargetAttack(Frame& frame, EntityHandle entity) {
    const AgentBlackboard* board = SquadBlackboard(frame, entity);
    return board != nullptr ? board->GetEntity(frame, Keys::TargetAttack) : EntityHandle{};
}

// Only Movement counts. An attack order yields false and a zero vector, although SetOrder stored a
// position for it as well.
bool SquadBlackboardSetterSystem::TryGetMovementOrder(Frame& frame, EntityHandle entity, FixedVector3& targetPosition) {
    targetPosition = FixedVector3{};
    const AgentBlackboard* board = SquadBlackboard(frame, entity);
    if (board == nullptr || static_cast<OrderType>(board->GetInteger(frame, Keys::IdOrder)) != OrderType::Movement) return false;
    targetPosition = board->GetVector3(frame, Keys::OrderTargetPosition);
    return true;
}

}  // namespace Halvrek::Systems
