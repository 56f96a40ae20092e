#pragma once
// IgnoreMagicDamagePerkSystem: position 104 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreMagicDamagePerk.h"

namespace Halvrek::Systems {

class IgnoreMagicDamagePerkSystem : public SimKit::SignalOnlySystem,
                                    public ISignalApplyIgnoreMagicDamagePerk {
public:
    static constexpr SystemId Id = SystemId::IgnoreMagicDamagePerkSystem;
    void ApplyIgnoreMagicDamagePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, IgnoreMagicDamagePerkContainer container) override;
};

}  // namespace Halvrek::Systems
