#pragma once
// The perks available in a battle (the runtime configuration's Perks): a perk is found by the base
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

class PerkGroupAsset : public SimKit::AssetBase<PerkGroupAsset> {
public:
    static constexpr std::string_view ClassName = "PerkGroupAsset";

    std::vector<AssetRefEffectSettings> Perks;

    // The perk settings of the effect key's base code; none when no listed asset has it.
    [[nodiscard]] const EffectSettings* TryGetPerk(const SimKit::Frame& frame, std::string_view code) const;
    // The battle's perk group; none when the configuration names none.
    [[nodiscard]] static const PerkGroupAsset* Of(const SimKit::Frame& frame);

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Perks", &PerkGroupAsset::Perks},
    };
};

}  // namespace Halvrek::Systems
