#pragma once
// SpellsSystem: position 27 of the battle's system list, a signal-only system. Hands a played spell
// to the rule of its kind, gives the caster's opponent the win points the spell is worth and shows
// the cast to the client.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"

namespace Halvrek::Systems {

class SpellsSystem : public SimKit::SignalOnlySystem,
                     public ISignalApplySpell {
public:
    static constexpr SystemId Id = SystemId::SpellsSystem;
    void ApplySpell(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FixedVector3 targetPosition) override;

    // Runs the spell's rule; false when the settings are none of the eight kinds. Lightning and chain
    // lightning move targetPosition to the body they struck.
    static bool TryApplySpell(SimKit::Frame& frame, int32_t playerIndex, const CardSettings* settings, int32_t idGrade,
                              SimKit::FixedVector3& targetPosition);
};

}  // namespace Halvrek::Systems
