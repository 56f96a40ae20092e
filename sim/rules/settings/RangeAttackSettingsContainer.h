/*
 * Extends the shared attack numbers with those of a projectile attack and lets a balance row
 * replace some of them. Values can come through the field table, which covers every member
 * declared here, or through SetData, which copies a filled adapter over the current values.
 */
#pragma once
// The numbers of a ranged attack: projectile, area damage, rolling and magazine.
#include <string>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/rules/settings/AttackSettingsContainer.h"
#include "sim/rules/settings/CassetteSettings.h"
#include "sim/schema/assets/AssetRefEntityTemplate.h"
#include "sim/schema/components/ProjectileType.h"

namespace Halvrek::Systems {

class RangeAttackSettingsContainer : public AttackSettingsContainer {
public:
    // SetData overwrites this without a condition, so after an import the adapter's value stands,
    // even if the row gave no speed; 15 is not restored.
    SimKit::FixedPoint ProjectileSpeed = SimKit::FixedPoint::FromInt(15);
    ProjectileType projectileType = ProjectileType::Arrow;
    AssetRefEntityTemplate Projectile;
    std::string ProjectileBodyCode;
    std::string ProjectileHitCode;
    SimKit::FixedPoint DamageRadius;
    bool IsRollingAfterTouchdown = false;
    SimKit::FixedPoint RollingDamage;
    CassetteSettings cassetteSettings;
    // One unit up the Y axis by default: (0, 1, 0).
    SimKit::FixedVector3 SpawnProjectileOffset{SimKit::FixedPoint::Zero, SimKit::FixedPoint::One, SimKit::FixedPoint::Zero};
    SimKit::FixedPoint MaxScatter;

    // An Amount of 0 means no magazine, while 1 is already enough for true.
    [[nodiscard]] bool HasCassette() const { return cassetteSettings.Amount > 0; }

    // Projectile type, template, codes, rolling flag and launch offset stay as authored.
    void SetData(const AttackSettingsAdapter& adapter) override {
        // The base call copies the shared attack numbers; without it an import would update only
        // the ranged ones.
        AttackSettingsContainer::SetData(adapter);
        ProjectileSpeed = adapter.ProjectileSpeed;
        DamageRadius = adapter.DamageRadius;
        RollingDamage = adapter.RollingDamage;
        // The magazine copies from its own nested adapter, so HasCassette can answer differently
        // after an import.
        cassetteSettings.SetSettings(adapter.CassetteSettingsAdapter);
        MaxScatter = adapter.MaxScatter;
    }

    // Joined with the base table so that one walk covers shared and ranged fields. The keys
    // projectileType and cassetteSettings begin in lower case like their members; data has to use
    // that spelling.
    static constexpr auto Fields = SimKit::JoinFields(
        AttackSettingsContainer::Fields,
        SimKit::FieldTable{
            SimKit::Field{"ProjectileSpeed", &RangeAttackSettingsContainer::ProjectileSpeed},
            SimKit::Field{"projectileType", &RangeAttackSettingsContainer::projectileType},
            SimKit::Field{"Projectile", &RangeAttackSettingsContainer::Projectile},
            SimKit::Field{"ProjectileBodyCode", &RangeAttackSettingsContainer::ProjectileBodyCode},
            SimKit::Field{"ProjectileHitCode", &RangeAttackSettingsContainer::ProjectileHitCode},
            SimKit::Field{"DamageRadius", &RangeAttackSettingsContainer::DamageRadius},
            SimKit::Field{"IsRollingAfterTouchdown", &RangeAttackSettingsContainer::IsRollingAfterTouchdown},
            SimKit::Field{"RollingDamage", &RangeAttackSettingsContainer::RollingDamage},
            SimKit::Field{"cassetteSettings", &RangeAttackSettingsContainer::cassetteSettings},
            SimKit::Field{"SpawnProjectileOffset", &RangeAttackSettingsContainer::SpawnProjectileOffset},
            SimKit::Field{"MaxScatter", &RangeAttackSettingsContainer::MaxScatter},
        });
};

}  // namespace Halvrek::Systems
