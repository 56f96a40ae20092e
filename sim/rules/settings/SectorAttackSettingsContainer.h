#pragma once
// A melee attack that hits every target inside a sector in front of the attacker.
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/AttackSettingsContainer.h"

namespace Halvrek::Systems {

class SectorAttackSettingsContainer : public AttackSettingsContainer {
public:
    // Half-angle of the damaged sector, in degrees.
    SimKit::FixedPoint DamageSector;

    void SetData(const AttackSettingsAdapter& adapter) override {
        AttackSettingsContainer::SetData(adapter);
        DamageSector = adapter.DamageSector;
    }

    static constexpr auto Fields = SimKit::JoinFields(
        AttackSettingsContainer::Fields,
        SimKit::FieldTable{SimKit::Field{"DamageSector", &SectorAttackSettingsContainer::DamageSector}});
};

}  // namespace Halvrek::Systems
