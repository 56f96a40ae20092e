#pragma once
// ArrowProofPerkSystem: position 81 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofPerk.h"

namespace Halvrek::Systems {

class ArrowProofPerkSystem : public SimKit::SignalOnlySystem,
                             public ISignalApplyArrowProofPerk {
public:
    static constexpr SystemId Id = SystemId::ArrowProofPerkSystem;
    void ApplyArrowProofPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ArrowProofPerkContainer container) override;
};

}  // namespace Halvrek::Systems
