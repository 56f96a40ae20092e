/*
 * Hands the effects of a played squad card to the systems that carry them out, by raising signals
 * for the squad entity. ApplyEffectsToSquad walks the card and the hand card's grades, and
 * ApplyEffectToSquad decides for a key whether it goes out as an aura or a perk. The shield takes
 * its own signal.
 */
#include "sim/rules/armies/SquadEffects.h"

#include <string>

#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/PerkGroupAsset.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/HandCard.h"
#include "sim/schema/frame/signals/ISignalApplyAuraToSquad.h"
#include "sim/schema/frame/signals/ISignalApplyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"

namespace Halvrek::Systems {

void SquadEffects::ApplyEffectsToSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, const SquadCardSettings& card,
                                       const HandCard& handCard) {
    if (!card.StaticEffectSlot.empty()) ApplyEffectToSquad(frame, squadEntity, card.StaticEffectSlot, 0);
    const SimKit::FrameList<int32_t> grades = frame.ResolveList(handCard.PerkGrades());
    const int32_t unlocked = grades.Count();
    // The shorter list sets the end. A card with three effect slots and two grades applies slots 0
    // and 1 and leaves slot 2 locked, while surplus grades are ignored.
    for (int32_t i = 0; i < unlocked && static_cast<size_t>(i) < card.EffectSlots.size(); ++i) {
        ApplyEffectToSquad(frame, squadEntity, card.EffectSlots[static_cast<size_t>(i)], grades.Get(i));
    }
    // A card without a shield raises no shield signal at all.
    if (card.Shield > SimKit::FixedPoint::Zero) {
        ApplyShieldToSquad(frame, squadEntity, card.Shield * GradeHelper::GetGradeMultiplier(handCard.CardGrade));
    }
}

void SquadEffects::ApplyEffectToSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, std::string_view code, int32_t idGrade) {
    // A key is an aura first, a perk only when the aura group does not know it.
    if (const AuraGroupAsset* auras = AuraGroupAsset::Of(frame); auras != nullptr && auras->TryGetAura(frame, code) != nullptr) {
        frame.Signals().Raise(&ISignalApplyAuraToSquad::ApplyAuraToSquad, squadEntity, std::string(code), idGrade);
        // Stops here so that a key known to both groups is not applied twice.
        return;
    }
    const PerkGroupAsset* perks = PerkGroupAsset::Of(frame);
    // A key found in neither group, or a battle without a perk group, ends quietly without a
    // signal.
    if (perks == nullptr || perks->TryGetPerk(frame, code) == nullptr) return;
    frame.Signals().Raise(&ISignalApplyPerk::ApplyPerk, squadEntity, std::string(code), idGrade);
}

void SquadEffects::ApplyShieldToSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SimKit::FixedPoint shield) {
    ShieldPerkContainer container;
    container.HP = shield;
    frame.Signals().Raise(&ISignalApplyShieldPerk::ApplyShieldPerk, squadEntity, container);
}

}  // namespace Halvrek::Systems
