/*
 * Binds the common attack settings base to the container with launch offsets by formation index
 * and to the matching processor type, leaving GetAttack to be defined.
 */
#pragma once
// A ranged attack launched from a per-formation offset.
#include <string_view>

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettingsContainer.h"

namespace Halvrek::Systems {

// Container and processor type belong together: the plain range container has no
// AttackOffsetPerForamftion to launch from.
class OffsetPerFormationRangeAttackSettings : public AttackSettingsOf<OffsetPerFormationRangeAttackSettings, OffsetPerFormationRangeAttackSettingsContainer, AttackProcessorType::OffsetPerFormationRange, true> {
public:
    static constexpr std::string_view ClassName = "OffsetPerFormationRangeAttackSettings";

    [[nodiscard]] Attack GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const override;
};

}  // namespace Halvrek::Systems
