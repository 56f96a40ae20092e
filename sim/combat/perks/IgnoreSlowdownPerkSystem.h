#pragma once
// IgnoreSlowdownPerkSystem: position 109 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreSlowdownPerk.h"

namespace Halvrek::Systems {

class IgnoreSlowdownPerkSystem : public SimKit::SignalOnlySystem,
                                 public ISignalApplyIgnoreSlowdownPerk {
public:
    static constexpr SystemId Id = SystemId::IgnoreSlowdownPerkSystem;
    void ApplyIgnoreSlowdownPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, IgnoreSlowdownPerkContainer container) override;
};

}  // namespace Halvrek::Systems
