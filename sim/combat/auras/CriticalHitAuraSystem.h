#pragma once
// CriticalHitAuraSystem: position 113 of the battle's system list, a filtered system.
// Units inside attack with at least the aura's critical-hit chance; the highest chance of several auras wins.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/CriticalHitAura.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using CriticalHitAuraFilter = SimKit::Filter<CriticalHitAura, AuraHolder, SimKit::EntityTransform>;

class CriticalHitAuraSystem : public SimKit::FilteredSystem<CriticalHitAuraFilter>,
                             public SimKit::ISignalOnComponentRemoved<CriticalHitAura> {
public:
    static constexpr SystemId Id = SystemId::CriticalHitAuraSystem;
    void Update(SimKit::Frame& frame, CriticalHitAuraFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, CriticalHitAura* component) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const CriticalHitAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
