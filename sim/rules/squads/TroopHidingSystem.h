#pragma once
// TroopHidingSystem: position 120 of the battle's system list, a filtered system. A troop allowed to
// hide turns invisible DelayHide seconds after it last became visible, fought or lost the right to
// hide; dealing or taking damage reveals it.
#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"

namespace Halvrek::Systems {

using TroopHidingFilter = SimKit::Filter<Troop, TroopHiding>;

class TroopHidingSystem : public SimKit::FilteredSystem<TroopHidingFilter>,
                          public ISignalOnTakeDamage,
                          public SimKit::ISignalOnComponentRemoved<TroopHiding> {
public:
    static constexpr SystemId Id = SystemId::TroopHidingSystem;
    void Update(SimKit::Frame& frame, TroopHidingFilter& filter) override;
    void OnTakeDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::EntityHandle attackerEntityRef) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, TroopHiding* component) override;

    // Visible restarts the delay; only for an entity with Troop and TroopHiding.
    static void SetVisible(SimKit::Frame& frame, SimKit::EntityHandle entity, bool status);
};

}  // namespace Halvrek::Systems
