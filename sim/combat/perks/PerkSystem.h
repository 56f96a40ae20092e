#pragma once
// PerkSystem: position 28 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyPerk.h"

namespace Halvrek::Systems {

class PerkSystem : public SimKit::SignalOnlySystem,
                   public ISignalApplyPerk {
public:
    static constexpr SystemId Id = SystemId::PerkSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplyPerk(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/, const std::string& /*perkCode*/, int32_t /*idGrade*/) override {}
};

}  // namespace Halvrek::Systems
