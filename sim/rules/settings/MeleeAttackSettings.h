/*
 * Binds the common attack settings base to the plain attack container and the melee processor
 * type, leaving GetAttack to be defined.
 */
#pragma once
// A close-combat attack.
#include <string_view>

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/AttackSettingsContainer.h"

namespace Halvrek::Systems {

// The class passes itself as first argument, so a new attack modelled on this one must change that
// along with the processor type.
class MeleeAttackSettings : public AttackSettingsOf<MeleeAttackSettings, AttackSettingsContainer, AttackProcessorType::Melee, false> {
public:
    static constexpr std::string_view ClassName = "MeleeAttackSettings";

    [[nodiscard]] Attack GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const override;
};

}  // namespace Halvrek::Systems
