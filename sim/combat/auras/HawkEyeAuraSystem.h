#pragma once
// HawkEyeAuraSystem: position 114 of the battle's system list, a filtered system.
// Ranged troops inside shoot farther and harder; several such auras multiply.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using HawkEyeAuraFilter = SimKit::Filter<HawkEyeAura, AuraHolder, SimKit::EntityTransform>;

class HawkEyeAuraSystem : public SimKit::FilteredSystem<HawkEyeAuraFilter>,
                         public SimKit::ISignalOnComponentRemoved<HawkEyeAura> {
public:
    static constexpr SystemId Id = SystemId::HawkEyeAuraSystem;
    void Update(SimKit::Frame& frame, HawkEyeAuraFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, HawkEyeAura* component) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const HawkEyeAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
