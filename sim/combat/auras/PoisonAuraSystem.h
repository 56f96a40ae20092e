#pragma once
// PoisonAuraSystem: position 117 of the battle's system list, a filtered system.
// Pulses of magic damage on every body reached, every HitSpeed seconds.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using PoisonAuraFilter = SimKit::Filter<PoisonAura, AuraHolder, SimKit::EntityTransform, Team>;

class PoisonAuraSystem : public SimKit::FilteredSystem<PoisonAuraFilter> {
public:
    static constexpr SystemId Id = SystemId::PoisonAuraSystem;
    void Update(SimKit::Frame& frame, PoisonAuraFilter& filter) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const PoisonAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
