#pragma once
// HealSystem: position 31 of the battle's system list, a signal-only system. Turns a heal request into
// health, never above the maximum, and credits the healer's card.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalBodyHeal.h"

namespace Halvrek::Systems {

class HealSystem : public SimKit::SignalOnlySystem,
                   public ISignalBodyHeal {
public:
    static constexpr SystemId Id = SystemId::HealSystem;
    void BodyHeal(SimKit::Frame& frame, SimKit::EntityHandle source, SimKit::EntityHandle target, SimKit::FixedPoint value) override;
};

}  // namespace Halvrek::Systems
