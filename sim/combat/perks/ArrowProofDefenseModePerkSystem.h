#pragma once
// ArrowProofDefenseModePerkSystem: position 82 of the battle's system list, a signal-only system. Arrow
// protection on every unit of a squad, read by the damage pipeline; it lasts as long as the unit's
// shield (a unit that never had one keeps it for the whole battle).
#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofDefenseModePerk.h"

namespace Halvrek::Systems {

class ArrowProofDefenseModePerkSystem : public SimKit::SignalOnlySystem,
                       public ISignalApplyArrowProofDefenseModePerk,
                       public SimKit::ISignalOnComponentRemoved<Shield> {
public:
    static constexpr SystemId Id = SystemId::ArrowProofDefenseModePerkSystem;
    void ApplyArrowProofDefenseModePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ArrowProofDefenseModePerkContainer container) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Shield* shield) override;
};

}  // namespace Halvrek::Systems
