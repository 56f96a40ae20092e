/*
 * Finds perk settings by resolving the listed references through the frame and comparing their
 * codes. Nothing is kept between calls, so each lookup walks the list again.
 */
#include "sim/rules/settings/PerkGroupAsset.h"

#include <string>

#include "sim/rules/common/StringExtensions.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

const EffectSettings* PerkGroupAsset::TryGetPerk(const SimKit::Frame& frame, std::string_view code) const {
    std::string base;
    std::string variant;
    // Only the base part takes part in the match; the variant is split off and dropped.
    Common::StringExtensions::SplitComplexKey(code, base, variant);
    for (const AssetRefEffectSettings& ref : Perks) {
        const EffectSettings* settings = frame.FindAsset<EffectSettings>(ref.Id);
        // A reference that resolves to no asset is skipped, so later entries can still match.
        if (settings != nullptr && settings->Code == base) return settings;
    }
    return nullptr;
}

const PerkGroupAsset* PerkGroupAsset::Of(const SimKit::Frame& frame) {
    return frame.FindAsset<PerkGroupAsset>(GetRuntimeConfig(frame).Perks);
}

}  // namespace Halvrek::Systems
