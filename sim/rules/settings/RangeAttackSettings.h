/*
 * Ties the ranged numbers to the Range attack processor at compile time through AttackSettingsOf.
 * The class itself adds its name and a GetAttack override that returns an Attack by value.
 */
#pragma once
// A ranged attack that launches projectiles.
#include <string_view>

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"

namespace Halvrek::Systems {

class RangeAttackSettings : public AttackSettingsOf<RangeAttackSettings, RangeAttackSettingsContainer, AttackProcessorType::Range, true> {
public:
    static constexpr std::string_view ClassName = "RangeAttackSettings";

    [[nodiscard]] Attack GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const override;
};

}  // namespace Halvrek::Systems
