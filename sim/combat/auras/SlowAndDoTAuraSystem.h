#pragma once
// SlowAndDoTAuraSystem: position 118 of the battle's system list, a filtered system.
// Troops inside are slowed (checked every 0.1 s); bodies inside take magic damage every HitSpeed seconds.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/SlowAndDoTAura.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using SlowAndDoTAuraFilter = SimKit::Filter<SlowAndDoTAura, AuraHolder, SimKit::EntityTransform>;

class SlowAndDoTAuraSystem : public SimKit::FilteredSystem<SlowAndDoTAuraFilter>,
                            public SimKit::ISignalOnComponentRemoved<SlowAndDoTAura> {
public:
    static constexpr SystemId Id = SystemId::SlowAndDoTAuraSystem;
    static constexpr SimKit::FixedPoint deltaTimeCheck = SimKit::FixedPoint::FromRaw(6553);  // 0.1 s
    void Update(SimKit::Frame& frame, SlowAndDoTAuraFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, SlowAndDoTAura* component) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const SlowAndDoTAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
