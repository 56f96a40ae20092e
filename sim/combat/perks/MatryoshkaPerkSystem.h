#pragma once
// MatryoshkaPerkSystem: position 85 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyMatryoshkaPerk.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"

namespace Halvrek::Systems {

class MatryoshkaPerkSystem : public SimKit::SignalOnlySystem,
                             public ISignalOnSquadDead,
                             public ISignalApplyMatryoshkaPerk {
public:
    static constexpr SystemId Id = SystemId::MatryoshkaPerkSystem;
    void ApplyMatryoshkaPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, MatryoshkaPerkContainer container) override;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnSquadDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/) override {}
};

}  // namespace Halvrek::Systems
