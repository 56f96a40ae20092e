#pragma once
// The spells that place an aura for a while (fear, poison): the same balance row and the same answers;
// each kind keeps its own class name and row form.
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

template <class Self>
class AuraSpellCardSettings : public SimKit::AssetBase<Self, BaseSpellCardSettings> {
public:
    struct ParametersData {
        SimKit::FixedPoint Damage;  // Damage and HitSpeed are the aura's, shown with the card
        SimKit::FixedPoint HitSpeed;
        SimKit::FixedPoint Duration;
        std::string Aura;  // the aura's effect key

        static constexpr auto Fields = SimKit::FieldTable{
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
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override {
        return Parameters.Duration + this->additionalTimeForCombatUse;
    }

    bool SetJSONData(std::string_view json, std::string& error) override { return this->SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &AuraSpellCardSettings::Parameters},
    };
};

}  // namespace Halvrek::Systems
