/*
 * Holds the numbers of a trap card and answers the base card's general questions from them.
 * SetJSONData fills Parameters through SetSpellJSONData, and most overrides then read that one
 * block, so their answers reflect the card once it has loaded.
 */
#pragma once
// Trap: a hidden object on the field that damages the enemies that come near.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

class TrapDamageSpellCardSettings : public SimKit::AssetBase<TrapDamageSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "TrapDamageSpellCardSettings";

    struct ParametersData {
        SimKit::FixedPoint Health;
        SimKit::FixedPoint Lifetime;
        SimKit::FixedPoint HealthOverTime;
        SimKit::FixedPoint Cooldown;
        SimKit::FixedPoint Damage;

        // Pairs each key with its member; a new parameter needs an entry here besides its
        // declaration to be part of the table.
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Health", &ParametersData::Health},
            SimKit::Field{"Lifetime", &ParametersData::Lifetime},
            SimKit::Field{"HealthOverTime", &ParametersData::HealthOverTime},
            SimKit::Field{"Cooldown", &ParametersData::Cooldown},
            SimKit::Field{"Damage", &ParametersData::Damage},
        };
    };

    ParametersData Parameters;

    [[nodiscard]] SimKit::FixedPoint Damage() const override { return Parameters.Damage; }
    // The value is a time, not a rate: a Cooldown of 2 is reported as 2, not as one half.
    [[nodiscard]] SimKit::FixedPoint HitSpeed() const override { return Parameters.Cooldown; }
    [[nodiscard]] SimKit::FixedPoint Health() const override { return Parameters.Health; }
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override { return SimKit::FixedPoint::Zero; }
    // additionalTimeForCombatUse is inherited; the trap's Lifetime does not enter the result.
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override { return additionalTimeForCombatUse; }

    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &TrapDamageSpellCardSettings::Parameters},
    };
};

}  // namespace Halvrek::Systems
