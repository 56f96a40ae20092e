/*
 * Describes a spell without a projectile: Damage is the one value it adds, it takes effect at
 * once, and its combat duration is just the base class's margin.
 */
#pragma once
// Lightning: an instant strike on the area.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

class LightningSpellCardSettings : public SimKit::AssetBase<LightningSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "LightningSpellCardSettings";

    struct ParametersData {
        SimKit::FixedPoint Damage;

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Damage", &ParametersData::Damage},
        };
    };

    ParametersData Parameters;

    [[nodiscard]] SimKit::FixedPoint Damage() const override { return Parameters.Damage; }
    // Zero because nothing has to fly; there is no start offset or velocity here to derive a time
    // from.
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override { return SimKit::FixedPoint::Zero; }
    // This is apply time plus margin with the zero left out. If ApproximateTimeApply ever returns
    // more than zero, it must be added here too.
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override { return additionalTimeForCombatUse; }

    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &LightningSpellCardSettings::Parameters},
    };
};

}  // namespace Halvrek::Systems
