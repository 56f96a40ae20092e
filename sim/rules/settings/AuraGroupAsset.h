#pragma once
// The auras available in a battle (the runtime configuration's Auras): an aura is found by the base
// code of its effect key, the first listed asset with that Code winning.
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/EffectSettings.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Systems {

class AuraGroupAsset : public SimKit::AssetBase<AuraGroupAsset> {
public:
    static constexpr std::string_view ClassName = "AuraGroupAsset";

    std::vector<AssetRefEffectSettings> Auras;

    // The aura settings of the effect key's base code; none when no listed asset has it.
    [[nodiscard]] const EffectSettings* TryGetAura(const SimKit::Frame& frame, std::string_view code) const;
    // The battle's aura settings for an effect key; none without an aura group or a match.
    [[nodiscard]] static const EffectSettings* TryGetAura(const SimKit::Frame& frame, std::string_view code, AssetRefEffectSettings& ref);
    // The battle's aura group; none when the configuration names none.
    [[nodiscard]] static const AuraGroupAsset* Of(const SimKit::Frame& frame);

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Auras", &AuraGroupAsset::Auras},
    };
};

}  // namespace Halvrek::Systems
