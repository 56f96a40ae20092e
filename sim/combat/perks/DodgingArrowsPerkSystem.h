#pragma once
// DodgingArrowsPerkSystem: position 106 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDodgingArrowsPerk.h"

namespace Halvrek::Systems {

class DodgingArrowsPerkSystem : public SimKit::SignalOnlySystem,
                                public ISignalApplyDodgingArrowsPerk {
public:
    static constexpr SystemId Id = SystemId::DodgingArrowsPerkSystem;
    void ApplyDodgingArrowsPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DodgingArrowsPerkContainer container) override;
};

}  // namespace Halvrek::Systems
