#pragma once
// ChargeFirstStrikePerkSystem: position 92 of the battle's system list. One charge per squad; its
// start gives every unit a damage factor for its next hit.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ChargeFirstStrikePerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyChargeFirstStrikePerk.h"

namespace Halvrek::Systems {

using ChargeFirstStrikePerkFilter = SimKit::Filter<ChargeFirstStrikePerk, Squad, Troop>;

class ChargeFirstStrikePerkSystem : public SimKit::FilteredSystem<ChargeFirstStrikePerkFilter>,
                                    public ISignalApplyChargeFirstStrikePerk {
public:
    static constexpr SystemId Id = SystemId::ChargeFirstStrikePerkSystem;
    void ApplyChargeFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ChargeFirstStrikePerkContainer container) override;
    void Update(SimKit::Frame& frame, ChargeFirstStrikePerkFilter& filter) override;
};

}  // namespace Halvrek::Systems
