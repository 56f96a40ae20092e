#pragma once
// HealAuraSystem: position 115 of the battle's system list, a filtered system.
// Pulses of healing every HitSpeed seconds, the first HitSpeed after placing.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/HealAura.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using HealAuraFilter = SimKit::Filter<HealAura, AuraHolder, SimKit::EntityTransform>;

class HealAuraSystem : public SimKit::FilteredSystem<HealAuraFilter>,
                      public SimKit::ISignalOnComponentRemoved<HealAura> {
public:
    static constexpr SystemId Id = SystemId::HealAuraSystem;
    void Update(SimKit::Frame& frame, HealAuraFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, HealAura* component) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const HealAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
