#pragma once
// PerkSystem: position 28 of the battle's system list, a signal-only system: the perk dispatcher. An
// effect key found in the battle's perk group is matched against the perk settings kinds in a fixed
// order; the first kind the settings are selects the perk, whose grade values (the slot's grade
// clamped into the variant's table) go out with that perk's own apply signal. Blank settings, an
// unknown kind and a missing variant do nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyPerk.h"

namespace Halvrek::Systems {

class PerkSystem : public SimKit::SignalOnlySystem,
                   public ISignalApplyPerk {
public:
    static constexpr SystemId Id = SystemId::PerkSystem;
    void ApplyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, const std::string& perkCode, int32_t idGrade) override;
};

}  // namespace Halvrek::Systems
