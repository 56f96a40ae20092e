/*
 * Strips a squad of both kinds of order by raising the two cancel signals; an entity without a
 * Squad component raises neither, so the handlers need no check of their own.
 */
#include "sim/rules/squads/SquadSystem.h"

#include "sim/schema/components/Squad.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"

namespace Halvrek::Systems {

void SquadSystem::ResetOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef) {
    if (!frame.Has<Squad>(entityRef)) return;
    frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, entityRef);
    frame.Signals().Raise(&ISignalSquadCancelSoftOrder::SquadCancelSoftOrder, entityRef);
}

}  // namespace Halvrek::Systems
