#pragma once
// ShieldPerkSystem: position 77 of the battle's system list, a filtered system. Shield points on every
// unit of a squad stop damage before armour; a spent shield is removed at this system's turn (in the
// same tick for hits dealt earlier in the list, in the next tick for hits dealt after it).
#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"

namespace Halvrek::Systems {

using ShieldPerkFilter = SimKit::Filter<Shield>;

class ShieldPerkSystem : public SimKit::FilteredSystem<ShieldPerkFilter>,
                         public ISignalApplyShieldPerk {
public:
    static constexpr SystemId Id = SystemId::ShieldPerkSystem;
    void ApplyShieldPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShieldPerkContainer container) override;
    void Update(SimKit::Frame& frame, ShieldPerkFilter& filter) override;
};

}  // namespace Halvrek::Systems
