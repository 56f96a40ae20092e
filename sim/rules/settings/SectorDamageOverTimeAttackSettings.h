/*
 * Pairs the container that divides damage and attack length by the number of hits with the
 * SectorDamageOverTime processor, adding only a class name and a GetAttack override that returns
 * an Attack by value.
 */
#pragma once
// A sector attack dealt in several hits.
#include <string_view>

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettingsContainer.h"

namespace Halvrek::Systems {

class SectorDamageOverTimeAttackSettings : public AttackSettingsOf<SectorDamageOverTimeAttackSettings, SectorDamageOverTimeAttackSettingsContainer, AttackProcessorType::SectorDamageOverTime, false> {
public:
    static constexpr std::string_view ClassName = "SectorDamageOverTimeAttackSettings";

    [[nodiscard]] Attack GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const override;
};

}  // namespace Halvrek::Systems
