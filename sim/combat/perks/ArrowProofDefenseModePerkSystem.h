#pragma once
// ArrowProofDefenseModePerkSystem: position 82 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofDefenseModePerk.h"

namespace Halvrek::Systems {

class ArrowProofDefenseModePerkSystem : public SimKit::SignalOnlySystem,
                                        public ISignalApplyArrowProofDefenseModePerk {
public:
    static constexpr SystemId Id = SystemId::ArrowProofDefenseModePerkSystem;
    void ApplyArrowProofDefenseModePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ArrowProofDefenseModePerkContainer container) override;
};

}  // namespace Halvrek::Systems
