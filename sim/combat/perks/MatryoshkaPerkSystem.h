#pragma once
// MatryoshkaPerkSystem: position 85 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"

namespace Halvrek::Systems {

class MatryoshkaPerkSystem : public SimKit::SignalOnlySystem,
                             public ISignalOnSquadDead {
public:
    static constexpr SystemId Id = SystemId::MatryoshkaPerkSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnSquadDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/) override {}
};

}  // namespace Halvrek::Systems
