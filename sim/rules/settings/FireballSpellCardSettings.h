/*
 * Holds the tuning values and projectile codes of a single-shot spell and answers the base class's
 * questions about damage, timing and looks from them. The values that balance may change sit in
 * the nested Parameters, while the projectile members stay with the asset. Timing builds up in two
 * steps: ApproximateTimeApply derives the flight time from start offset and velocity, and
 * DurationCombatUse adds the base class's margin to it.
 */
#pragma once
// Fireball: one projectile that bursts where it lands.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/schema/assets/AssetRefEntityTemplate.h"

namespace Halvrek::Systems {

class FireballSpellCardSettings : public SimKit::AssetBase<FireballSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "FireballSpellCardSettings";

    struct ParametersData {
        SimKit::FixedPoint Damage;
        SimKit::FixedPoint ProjectileVelocity;

        // The strings are the names the data uses, so a member may be renamed freely but a string
        // may not without changing the data.
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Damage", &ParametersData::Damage},
            SimKit::Field{"ProjectileVelocity", &ParametersData::ProjectileVelocity},
        };
    };

    ParametersData Parameters;
    // Authored with the asset; not part of the balance row.
    AssetRefEntityTemplate Projectile;
    std::string ProjectileBodyCode;
    std::string ProjectileHitCode;
    SimKit::FixedVector3 ProjectileStartPositionOffset;
    SimKit::FixedPoint DelayDestroy;

    [[nodiscard]] SimKit::FixedPoint Damage() const override { return Parameters.Damage; }
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override {
        // No target position goes in, so the estimate is the same wherever the spell is cast.
        return FlightTime(ProjectileStartPositionOffset, Parameters.ProjectileVelocity);
    }
    // Goes through ApproximateTimeApply, so a change to the flight estimate carries over here.
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override { return ApproximateTimeApply() + additionalTimeForCombatUse; }
    // Overwrites both outputs and returns true without looking at the codes, so empty ones are
    // reported as a projectile too.
    bool GetProjectile(std::string& bodyCode, std::string& hitCode) const override {
        bodyCode = ProjectileBodyCode;
        hitCode = ProjectileHitCode;
        return true;
    }

    // Hands over Parameters alone, which keeps the projectile members out of a balance row's
    // reach.
    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &FireballSpellCardSettings::Parameters},
        SimKit::Field{"Projectile", &FireballSpellCardSettings::Projectile},
        SimKit::Field{"ProjectileBodyCode", &FireballSpellCardSettings::ProjectileBodyCode},
        SimKit::Field{"ProjectileHitCode", &FireballSpellCardSettings::ProjectileHitCode},
        SimKit::Field{"ProjectileStartPositionOffset", &FireballSpellCardSettings::ProjectileStartPositionOffset},
        SimKit::Field{"DelayDestroy", &FireballSpellCardSettings::DelayDestroy},
    };
};

}  // namespace Halvrek::Systems
