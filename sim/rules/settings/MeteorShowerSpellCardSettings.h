/*
 * Describes a spell that sends a series of projectiles, one for each entry in Positions. The shot
 * count is not stored but taken from the length of that list, and it feeds the combat duration
 * together with the flight time, DeltaTime and the base class's margin. The balance values, the
 * positions among them, sit in Parameters, while the projectile members stay with the asset.
 */
#pragma once
// Meteor shower: one projectile per position, one after another.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/schema/assets/AssetRefEntityTemplate.h"

namespace Halvrek::Systems {

class MeteorShowerSpellCardSettings : public SimKit::AssetBase<MeteorShowerSpellCardSettings, BaseSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "MeteorShowerSpellCardSettings";

    struct ParametersData {
        SimKit::FixedPoint Damage;
        SimKit::FixedPoint RadiusDamage;
        SimKit::FixedPoint DeltaTime;
        SimKit::FixedPoint ProjectileVelocity;
        // The length is the number of shots, so adding a position adds a shot and also lengthens
        // DurationCombatUse by one DeltaTime.
        std::vector<SimKit::FixedVector2> Positions;
        SimKit::FixedPoint PositionRandomRadius;

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Damage", &ParametersData::Damage},
            SimKit::Field{"RadiusDamage", &ParametersData::RadiusDamage},
            SimKit::Field{"DeltaTime", &ParametersData::DeltaTime},
            SimKit::Field{"ProjectileVelocity", &ParametersData::ProjectileVelocity},
            SimKit::Field{"Positions", &ParametersData::Positions},
            SimKit::Field{"PositionRandomRadius", &ParametersData::PositionRandomRadius},
        };
    };

    ParametersData Parameters;
    // Authored with the asset; not part of the balance row.
    AssetRefEntityTemplate Projectile;
    std::string ProjectileBodyCode;
    std::string ProjectileHitCode;
    SimKit::FixedVector3 ProjectileStartPositionOffset;
    SimKit::FixedPoint DelayDestroy;

    // The plain Damage value, not multiplied by AmountShots; a caller that wants the total of all
    // shots has to do that itself.
    [[nodiscard]] SimKit::FixedPoint Damage() const override { return Parameters.Damage; }
    // An empty list gives 0 shots, which leaves flight time plus margin as the combat duration.
    [[nodiscard]] int32_t AmountShots() const override { return static_cast<int32_t>(Parameters.Positions.size()); }
    [[nodiscard]] SimKit::FixedPoint ApproximateTimeApply() const override {
        // The flight of one projectile only; the waits between shots are added in
        // DurationCombatUse.
        return FlightTime(ProjectileStartPositionOffset, Parameters.ProjectileVelocity);
    }
    [[nodiscard]] SimKit::FixedPoint DurationCombatUse() const override {
        // Counts a full DeltaTime for every shot, not just for the gaps between them: 5 positions
        // with a DeltaTime of 0.5 add 2.5, not 2.
        return ApproximateTimeApply() + Parameters.DeltaTime * static_cast<int64_t>(AmountShots()) + additionalTimeForCombatUse;
    }
    // One pair of codes serves all the shots. Both outputs are overwritten, and the result is true
    // even for empty codes.
    bool GetProjectile(std::string& bodyCode, std::string& hitCode) const override {
        bodyCode = ProjectileBodyCode;
        hitCode = ProjectileHitCode;
        return true;
    }

    // Positions is part of Parameters, so a balance row can change the number of shots and with it
    // the duration, but not the projectile.
    bool SetJSONData(std::string_view json, std::string& error) override { return SetSpellJSONData(json, error, Parameters); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Parameters", &MeteorShowerSpellCardSettings::Parameters},
        SimKit::Field{"Projectile", &MeteorShowerSpellCardSettings::Projectile},
        SimKit::Field{"ProjectileBodyCode", &MeteorShowerSpellCardSettings::ProjectileBodyCode},
        SimKit::Field{"ProjectileHitCode", &MeteorShowerSpellCardSettings::ProjectileHitCode},
        SimKit::Field{"ProjectileStartPositionOffset", &MeteorShowerSpellCardSettings::ProjectileStartPositionOffset},
        SimKit::Field{"DelayDestroy", &MeteorShowerSpellCardSettings::DelayDestroy},
    };
};

}  // namespace Halvrek::Systems
