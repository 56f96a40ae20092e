#pragma once
// Fear: places an aura that makes enemy squads flee and hurts them.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

class FearSpellCardSettings : public SimKit::AssetBase<FearSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "FearSpellCardSettings";

    struct ParametersData {
        SimKit::FixedPoint Damage;
        SimKit::FixedPoint HitSpeed;
        SimKit::FixedPoint Duration;
        std::string Aura;

        static constexpr auto Fields = std::tuple{
            SimKit::Field{"Damage", &ParametersData::Damage},
            SimKit::Field{"HitSpeed", &ParametersData::HitSpeed},
            SimKit::Field{"Duration", &ParametersData::Duration},
            SimKit::Field{"Aura", &ParametersData::Aura},
        };
    };

    ParametersData Parameters;

    [[nodiscard]] SimKit::FixedPoint Damage() const override { return Parameters.Damage; }
    [[nodiscard]] SimKit::FixedPoint HitSpeed() const override { return Parameters.HitSpeed; }
    [[nodiscard]] SimKit::FixedPoint Duration() const override { return Parameters.Duration; }
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override { return SimKit::FixedPoint::Zero; }
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override { return Parameters.Duration + additionalTimeForCombatUse; }

    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = std::tuple{
        SimKit::Field{"Parameters", &FearSpellCardSettings::Parameters},
    };
};

}  // namespace Halvrek::Systems
