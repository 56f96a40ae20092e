#pragma once
// ImmunityToMagicPerkSystem: position 73 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyImmunityToMagicPerk.h"

namespace Halvrek::Systems {

class ImmunityToMagicPerkSystem : public SimKit::SignalOnlySystem,
                                  public ISignalApplyImmunityToMagicPerk {
public:
    static constexpr SystemId Id = SystemId::ImmunityToMagicPerkSystem;
    void ApplyImmunityToMagicPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) override;
};

}  // namespace Halvrek::Systems
