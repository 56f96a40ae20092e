/*
 * Carries one attack row from the JSON reader to the attack containers.
 * AttackSettingsContainer::SetJSONData fills a fresh adapter and passes it to SetData only after
 * the whole read has succeeded, so a failed row never reaches a container.
 */
#pragma once
// The balance row of an attack. One shape serves every attack kind; each container takes the keys
// it knows.
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/CassetteSettings.h"

namespace Halvrek::Systems {

struct AttackSettingsAdapter {
    bool IsMain = false;
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint MinDistance;
    SimKit::FixedPoint MaxDistance;
    SimKit::FixedPoint AttackLength;
    // The base SetData copies nothing from here down; a kind that uses these values has to take
    // them in its own override.
    SimKit::FixedPoint ProjectileSpeed;
    SimKit::FixedPoint DamageSector;
    SimKit::FixedPoint DamageRadius;
    SimKit::FixedPoint RollingDamage;
    // The member has the same name as its type, hence the Systems:: qualifier.
    Systems::CassetteSettingsAdapter CassetteSettingsAdapter;
    SimKit::FixedPoint MaxScatter;

    // The strings are the row's keys, so changing one changes the content format, and a new member
    // is not read until it is listed here.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsMain", &AttackSettingsAdapter::IsMain},
        SimKit::Field{"Damage", &AttackSettingsAdapter::Damage},
        SimKit::Field{"MinDistance", &AttackSettingsAdapter::MinDistance},
        SimKit::Field{"MaxDistance", &AttackSettingsAdapter::MaxDistance},
        SimKit::Field{"AttackLength", &AttackSettingsAdapter::AttackLength},
        SimKit::Field{"ProjectileSpeed", &AttackSettingsAdapter::ProjectileSpeed},
        SimKit::Field{"DamageSector", &AttackSettingsAdapter::DamageSector},
        SimKit::Field{"DamageRadius", &AttackSettingsAdapter::DamageRadius},
        SimKit::Field{"RollingDamage", &AttackSettingsAdapter::RollingDamage},
        SimKit::Field{"CassetteSettingsAdapter", &AttackSettingsAdapter::CassetteSettingsAdapter},
        SimKit::Field{"MaxScatter", &AttackSettingsAdapter::MaxScatter},
    };
};

}  // namespace Halvrek::Systems
