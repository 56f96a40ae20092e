#pragma once
// A sector attack whose damage is dealt in several hits spread over the attack.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/SectorAttackSettingsContainer.h"

namespace Halvrek::Systems {

class SectorDamageOverTimeAttackSettingsContainer : public SectorAttackSettingsContainer {
public:
    int32_t NumberOfHits = 0;  // authored; a row import makes 0 into 1

    // Time between two hits: AttackLength / NumberOfHits on the raw value, 0 for no hits.
    [[nodiscard]] SimKit::FixedPoint DOTDelay() const { return AttackLength / static_cast<int64_t>(NumberOfHits); }
    // Damage of one hit.
    [[nodiscard]] SimKit::FixedPoint GetDamage() const override { return Damage / static_cast<int64_t>(NumberOfHits); }

    void SetData(const AttackSettingsAdapter& adapter) override {
        SectorAttackSettingsContainer::SetData(adapter);
        DamageSector = adapter.DamageSector;
        if (NumberOfHits == 0) NumberOfHits = 1;
    }

    static constexpr auto Fields = SimKit::JoinFields(
        SectorAttackSettingsContainer::Fields,
        SimKit::FieldTable{SimKit::Field{"NumberOfHits", &SectorDamageOverTimeAttackSettingsContainer::NumberOfHits}});
};

}  // namespace Halvrek::Systems
