/*
 * Answers grade questions by scanning the rarity lists in order, where the first match wins and
 * later duplicates are ignored. The perk lookups share FindPerkRarity and choose their own
 * fallback when it returns null.
 */
#include "sim/rules/settings/MetaSettings.h"

namespace Halvrek::Systems {

int32_t MetaSettings::GetStartIdGrade(Systems::Rarity rarity) const {
    for (const CardRaritySettings& r : Cards.CardRarities) {
        if (r.Rarity == rarity) return r.StartGrade;
    }
    return 0;
}

int32_t MetaSettings::GetMaxIdGrade() const {
    // Entry order matters: with MaxGrade 12 in the first entry and 15 in the second, the result is
    // 12.
    return Cards.CardRarities.empty() ? 0 : Cards.CardRarities.front().MaxGrade;
}

const MetaSettings::PerkRaritySettings* MetaSettings::FindPerkRarity(Systems::Rarity rarity) const {
    for (const PerkRaritySettings& r : Perks.PerkRarities) {
        // Points into Perks.PerkRarities, so it lasts only until that vector changes.
        if (r.Rarity == rarity) return &r;
    }
    return nullptr;
}

std::vector<int32_t> MetaSettings::GetPerksUnlockSlots(Systems::Rarity rarity) const {
    const PerkRaritySettings* r = FindPerkRarity(rarity);
    // The fallback is a list holding one 0, not an empty list; an entry that exists but lists no
    // slots does return an empty one.
    return r != nullptr ? r->UnlockSlotAtCardGrade : std::vector<int32_t>{0};
}

int32_t MetaSettings::GetPerkMaxIdGrade(Systems::Rarity rarity) const {
    const PerkRaritySettings* r = FindPerkRarity(rarity);
    // Five entries give 4, the last index. The cast comes before the subtraction, so an empty list
    // gives -1 and not a wrapped unsigned value.
    return r != nullptr ? static_cast<int32_t>(r->ExperienceForUpgrade.size()) - 1 : 0;
}

}  // namespace Halvrek::Systems
