#pragma once
// HidingAuraSystem: position 119 of the battle's system list, a filtered system.
// Troops inside may hide while only one side is there.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/HidingAura.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using HidingAuraFilter = SimKit::Filter<HidingAura, AuraHolder, SimKit::EntityTransform>;

class HidingAuraSystem : public SimKit::FilteredSystem<HidingAuraFilter>,
                        public SimKit::ISignalOnComponentRemoved<HidingAura> {
public:
    static constexpr SystemId Id = SystemId::HidingAuraSystem;
    void Update(SimKit::Frame& frame, HidingAuraFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, HidingAura* component) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const HidingAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
