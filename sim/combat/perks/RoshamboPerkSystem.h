#pragma once
// RoshamboPerkSystem: position 88 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the damage record of a main attack carries the counter list.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyRoshamboPerk.h"

namespace Halvrek::Systems {

class RoshamboPerkSystem : public SimKit::SignalOnlySystem,
                           public ISignalApplyRoshamboPerk {
public:
    static constexpr SystemId Id = SystemId::RoshamboPerkSystem;
    void ApplyRoshamboPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, RoshamboPerkContainer container) override;
};

}  // namespace Halvrek::Systems
