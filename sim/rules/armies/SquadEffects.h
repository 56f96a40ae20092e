#pragma once
// The effects a played squad card brings: its static effect at grade 0, then each effect slot at the
// hand card's grade for that slot (slots without a grade are locked and skipped), then the card's
// own shield. Runs inside the spawn, after the units exist and the first order is set.
#include <cstdint>
#include <string_view>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::Systems {

class SquadCardSettings;
struct HandCard;

struct SquadEffects {
    static void ApplyEffectsToSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, const SquadCardSettings& card,
                                    const HandCard& handCard);
    // One effect key: tried as a perk of the battle's perk group; a key it does not know does nothing.
    static void ApplyEffectToSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, std::string_view code, int32_t idGrade);
    // The card's shield scaled by the card grade; units that already hold a shield keep theirs.
    static void ApplyShieldToSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SimKit::FixedPoint shield);
};

}  // namespace Halvrek::Systems
