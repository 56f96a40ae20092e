#pragma once
// UnitAttackSystem: position 39 of the battle's system list, a filtered system. Counts the magazine
// reloads of every attack down by the tick length.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using UnitAttackFilter = SimKit::Filter<UnitAttack>;

class UnitAttackSystem : public SimKit::FilteredSystem<UnitAttackFilter> {
public:
    static constexpr SystemId Id = SystemId::UnitAttackSystem;
    void Update(SimKit::Frame& frame, UnitAttackFilter& filter) override;
};

}  // namespace Halvrek::Systems
