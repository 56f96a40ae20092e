/*
 * Collects, as plain integers, the card types that a perk's first-grade modifiers strengthen, and
 * returns an empty list whenever the settings or the key do not fit.
 */
#include "client/battle/input/CounterPerkTypes.h"

#include <typeinfo>

#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Client::Battle {

std::vector<int32_t> EffectiveAgainstTypes(const Systems::EffectSettings* settings, std::string_view dataKey) {
    std::vector<int32_t> types;
    // Exactly the counter perk: a kind derived from it would be another perk.
    if (settings == nullptr || typeid(*settings) != typeid(Systems::RoshamboPerkSettings)) return types;
    // The exact type test above is what makes this unchecked cast valid.
    const auto& counter = static_cast<const Systems::RoshamboPerkSettings&>(*settings);
    for (const auto& variant : counter.Container.GradesWithKeys) {
        if (variant.Key != dataKey) continue;
        if (variant.Grades.empty()) return types;
        for (const Systems::RoshamboDamageModifier& modifier : variant.Grades.front().Modifiers) {
            if (modifier.Value.RawValue <= SimKit::FixedPoint::OneRaw) continue;
            for (Systems::CardType type : modifier.Types) types.push_back(static_cast<int32_t>(type));
        }
        // The first variant with the key decides; a later one with the same key is not read.
        return types;
    }
    return types;
}

}  // namespace Halvrek::Client::Battle
