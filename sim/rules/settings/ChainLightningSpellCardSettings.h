/*
 * Describes the chain lightning spell to the code that handles spells in general. The balance row
 * fills one parameter block, and the overrides derive the damage, the number of shots and the time
 * in use from it. Hits count as shots here.
 */
#pragma once
// Chain lightning: a strike that jumps from target to target, weaker at each hit.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

class ChainLightningSpellCardSettings : public SimKit::AssetBase<ChainLightningSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "ChainLightningSpellCardSettings";

    // Kept as a separate struct, which lets a value be called Damage while the class has a method
    // of that name.
    struct ParametersData {
        SimKit::FixedPoint Damage;
        SimKit::FixedPoint PercentReductionDamage;
        int32_t AmountHits = 0;
        SimKit::FixedPoint HitSpeed;

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Damage", &ParametersData::Damage},
            SimKit::Field{"PercentReductionDamage", &ParametersData::PercentReductionDamage},
            SimKit::Field{"AmountHits", &ParametersData::AmountHits},
            SimKit::Field{"HitSpeed", &ParametersData::HitSpeed},
        };
    };

    ParametersData Parameters;

    // The authored damage before any reduction; PercentReductionDamage is not applied here.
    [[nodiscard]] SimKit::FixedPoint Damage() const override { return Parameters.Damage; }
    [[nodiscard]] int32_t AmountShots() const override { return Parameters.AmountHits; }
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override { return SimKit::FixedPoint::Zero; }
    // HitSpeed keeps the base 0: the interval only lengthens the time the spell acts.
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override {
        // Every hit counts one interval, the first included: a HitSpeed of 0.5 with 4 hits adds 2
        // to the additional time.
        return additionalTimeForCombatUse + Parameters.HitSpeed * static_cast<int64_t>(Parameters.AmountHits);
    }

    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    // Only the block itself is listed; its values are reached through the field table of
    // ParametersData.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &ChainLightningSpellCardSettings::Parameters},
    };
};

}  // namespace Halvrek::Systems
