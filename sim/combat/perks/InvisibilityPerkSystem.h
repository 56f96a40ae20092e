#pragma once
// InvisibilityPerkSystem: position 86 of the battle's system list, a filtered system. A squad with
// the perk hides after standing off flags and away from opponents for Delay seconds, counted in fixed
// steps at checks about 0.2 s apart; a flag shows it again, and so does any hit it takes or deals.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyInvisibilityPerk.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"

namespace Halvrek::Systems {

using InvisibilityPerkFilter = SimKit::Filter<Troop, Squad, InvisibilityPerk>;

class InvisibilityPerkSystem : public SimKit::FilteredSystem<InvisibilityPerkFilter>,
                               public ISignalOnTakeDamage,
                               public ISignalApplyInvisibilityPerk {
public:
    static constexpr SystemId Id = SystemId::InvisibilityPerkSystem;
    // The period of the checks and the step each one takes off the timer (0.2 s as raw 13107).
    static constexpr SimKit::FixedPoint deltaCheckInvisibility = SimKit::FixedPoint::FromRaw(13107);

    void ApplyInvisibilityPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, InvisibilityPerkContainer container) override;
    void Update(SimKit::Frame& frame, InvisibilityPerkFilter& filter) override;
    void OnTakeDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::EntityHandle attackerEntityRef) override;

    // Only for an existing troop with the perk: raises ChangeIsInvisible when the state changes, and
    // restarts the timer either way.
    static void SetVisible(SimKit::Frame& frame, SimKit::EntityHandle entity, bool visible);
};

}  // namespace Halvrek::Systems
