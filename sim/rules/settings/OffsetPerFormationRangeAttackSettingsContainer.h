#pragma once
// A ranged attack whose launch point depends on the unit's place in the formation.
#include <tuple>
#include <vector>

#include "platform/simkit/FixedVector2.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"

namespace Halvrek::Systems {

class OffsetPerFormationRangeAttackSettingsContainer : public RangeAttackSettingsContainer {
public:
    // The (X, Z) launch offset for each formation index; authored, not part of the balance row.
    std::vector<SimKit::FixedVector2> AttackOffsetPerForamftion;

    static constexpr auto Fields = SimKit::JoinFields(
        RangeAttackSettingsContainer::Fields,
        SimKit::FieldTable{SimKit::Field{"AttackOffsetPerForamftion",
                                 &OffsetPerFormationRangeAttackSettingsContainer::AttackOffsetPerForamftion}});
};

}  // namespace Halvrek::Systems
