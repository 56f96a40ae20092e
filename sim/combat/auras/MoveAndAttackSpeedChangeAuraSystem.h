#pragma once
// MoveAndAttackSpeedChangeAuraSystem: position 116 of the battle's system list, a filtered system.
// Troops inside move and attack at other speeds; factors change only when a troop enters or leaves
// (checked at least 0.2 s of battle time apart).
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/MoveAndAttackSpeedChangeAura.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using MoveAndAttackSpeedChangeAuraFilter = SimKit::Filter<MoveAndAttackSpeedChangeAura, AuraHolder, SimKit::EntityTransform>;

class MoveAndAttackSpeedChangeAuraSystem : public SimKit::FilteredSystem<MoveAndAttackSpeedChangeAuraFilter>,
                                          public SimKit::ISignalOnComponentRemoved<MoveAndAttackSpeedChangeAura> {
public:
    static constexpr SystemId Id = SystemId::MoveAndAttackSpeedChangeAuraSystem;
    static constexpr SimKit::FixedPoint deltaTimeCheck = SimKit::FixedPoint::FromRaw(13107);  // 0.2 s
    void Update(SimKit::Frame& frame, MoveAndAttackSpeedChangeAuraFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, MoveAndAttackSpeedChangeAura* component) override;
    // Sets (replacing any) the aura component on entity from the key's grade; false without that grade.
    static bool TryApply(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, const MoveAndAttackSpeedChangeAuraSettings& settings,
                         std::string_view code, int32_t idGrade, SimKit::FixedPoint& radius);
};

}  // namespace Halvrek::Systems
