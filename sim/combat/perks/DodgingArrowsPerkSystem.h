#pragma once
// DodgingArrowsPerkSystem: position 106 of the battle's system list, a signal-only system. Units with
// the perk may dodge arrows that fly no faster than MaxArrowSpeed.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDodgingArrowsPerk.h"

namespace Halvrek::Systems {

class DodgingArrowsPerkSystem : public SimKit::SignalOnlySystem,
                                public ISignalApplyDodgingArrowsPerk {
public:
    static constexpr SystemId Id = SystemId::DodgingArrowsPerkSystem;
    void ApplyDodgingArrowsPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DodgingArrowsPerkContainer container) override;

    // True when the target dodges the hit: an arrow no faster than MaxArrowSpeed on a unit with the
    // perk, and a successful draw. Other hits make no draw.
    [[nodiscard]] static bool IsProceed(SimKit::Frame& frame, SimKit::EntityHandle target, const Damage& damage);
};

}  // namespace Halvrek::Systems
