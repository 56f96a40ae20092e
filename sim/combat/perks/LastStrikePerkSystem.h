#pragma once
// LastStrikePerkSystem: position 72 of the battle's system list. A dying unit with the perk strikes
// its target once more.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyLastStrikePerk.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

class LastStrikePerkSystem : public SimKit::SignalOnlySystem,
                             public ISignalUnitDead,
                             public ISignalApplyLastStrikePerk {
public:
    static constexpr SystemId Id = SystemId::LastStrikePerkSystem;
    void ApplyLastStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, LastStrikePerkContainer container) override;
    void UnitDead(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef, SimKit::EntityHandle squadOwnerEntityRef) override;
};

}  // namespace Halvrek::Systems
