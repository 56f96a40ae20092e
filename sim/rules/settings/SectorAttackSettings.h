#pragma once
// A melee attack on every target in a sector.
#include <string_view>

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/SectorAttackSettingsContainer.h"

namespace Halvrek::Systems {

class SectorAttackSettings : public AttackSettingsOf<SectorAttackSettings, SectorAttackSettingsContainer, AttackProcessorType::Sector, false> {
public:
    static constexpr std::string_view ClassName = "SectorAttackSettings";

    [[nodiscard]] Attack GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const override;
};

}  // namespace Halvrek::Systems
