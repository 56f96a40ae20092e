#pragma once
// MatryoshkaPerkSystem: position 85 of the battle's system list, a signal-only system. When a squad
// with the perk dies, the stored squad card is spawned where it died, at the dead squad's grade and
// perk grades.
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
    void OnSquadDead(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) override;
};

}  // namespace Halvrek::Systems
