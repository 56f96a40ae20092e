/*
 * Describes a spell card whose only parameter is how long its effect lasts; the overrides answer
 * the base card's timing questions from that one value.
 */
#pragma once
// Berserk: the squads in the area fight harder for a while.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

class BerserkSpellCardSettings : public SimKit::AssetBase<BerserkSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "BerserkSpellCardSettings";

    struct ParametersData {
        SimKit::FixedPoint Duration;

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Duration", &ParametersData::Duration},
        };
    };

    ParametersData Parameters;

    [[nodiscard]] SimKit::FixedPoint Duration() const override { return Parameters.Duration; }
    // Zero: the effect takes hold with no delay after the card is played.
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override { return SimKit::FixedPoint::Zero; }
    // Adds the inherited allowance to the effect time, so an allowance of 2 and a Duration of 8
    // give 10.
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override { return additionalTimeForCombatUse + Parameters.Duration; }

    // Hands this card's own Parameters record to the shared spell reader.
    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &BerserkSpellCardSettings::Parameters},
    };
};

}  // namespace Halvrek::Systems
