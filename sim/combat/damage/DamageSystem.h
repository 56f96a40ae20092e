#pragma once
// DamageSystem: position 30 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"

namespace Halvrek::Systems {

class DamageSystem : public SimKit::SignalOnlySystem,
                     public ISignalTakeDamage,
                     public ISignalTakeDamageArea {
public:
    static constexpr SystemId Id = SystemId::DamageSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void TakeDamage(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*target*/, Damage /*damage*/) override {}
    void TakeDamageArea(SimKit::Frame& /*frame*/, SimKit::FixedVector3 /*position*/, AreaDamage /*damage*/) override {}
};

}  // namespace Halvrek::Systems
