/*
 * Finds an aura by cutting the effect key to its base code and scanning a group's references in
 * list order. The member lookup searches its own group; the static one takes the group from the
 * runtime configuration and also returns the matching reference.
 */
#include "sim/rules/settings/AuraGroupAsset.h"

#include <string>

#include "sim/rules/common/StringExtensions.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

namespace {

// The base code of an effect key: the text before the one underscore, else the whole key.
std::string BaseCode(std::string_view code) {
    std::string base;
    std::string variant;
    // The result can be ignored because a failed split still sets base to the whole key:
    // "poison_2" gives "poison", "a_b_c" stays as it is.
    Common::StringExtensions::SplitComplexKey(code, base, variant);
    return base;
}

}  // namespace

const EffectSettings* AuraGroupAsset::TryGetAura(const SimKit::Frame& frame, std::string_view code) const {
    const std::string base = BaseCode(code);
    for (const AssetRefEffectSettings& r : Auras) {
        const EffectSettings* settings = frame.FindAsset<EffectSettings>(r.Id);
        // A reference whose asset is not found is skipped and the search goes on.
        if (settings != nullptr && settings->Code == base) return settings;
    }
    return nullptr;
}

const EffectSettings* AuraGroupAsset::TryGetAura(const SimKit::Frame& frame, std::string_view code, AssetRefEffectSettings& ref) {
    // Cleared before the first return, so a failed lookup cannot leave the caller with a reference
    // from an earlier call.
    ref = AssetRefEffectSettings{};
    const AuraGroupAsset* group = Of(frame);
    if (group == nullptr) return nullptr;
    const std::string base = BaseCode(code);
    for (const AssetRefEffectSettings& r : group->Auras) {
        const EffectSettings* settings = frame.FindAsset<EffectSettings>(r.Id);
        if (settings != nullptr && settings->Code == base) {
            ref = r;
            return settings;
        }
    }
    return nullptr;
}

const AuraGroupAsset* AuraGroupAsset::Of(const SimKit::Frame& frame) {
    return frame.FindAsset<AuraGroupAsset>(GetRuntimeConfig(frame).Auras);
}

}  // namespace Halvrek::Systems
