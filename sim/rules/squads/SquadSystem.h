#pragma once
// SquadSystem: position 32 of the battle's system list, a signal-only system. A squad that turns
// berserk or falls under fear loses its hard and its soft order at once.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"

namespace Halvrek::Systems {

class SquadSystem : public SimKit::SignalOnlySystem,
                    public ISignalOnApplyBerserk,
                    public ISignalOnApplyFear {
public:
    static constexpr SystemId Id = SystemId::SquadSystem;
    void OnApplyBerserk(SimKit::Frame& frame, SimKit::EntityHandle entityRef) override { ResetOrder(frame, entityRef); }
    void OnApplyFear(SimKit::Frame& frame, SimKit::EntityHandle entityRef) override { ResetOrder(frame, entityRef); }

    // For a squad: SquadCancelOrder, then SquadCancelSoftOrder.
    static void ResetOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef);
};

}  // namespace Halvrek::Systems
