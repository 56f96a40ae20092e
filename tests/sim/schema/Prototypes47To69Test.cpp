// Generic template tests over the game's component templates of types 47 to 69 of the
// registration order (the bot-AI runtime's components have none); the others are in the sibling
// files Prototypes*To*Test.cpp.
#include <gtest/gtest.h>

#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/MoveAndAttackSpeedChangeAura.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShieldBreakerProjectile.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/components/SlowAndDoTAura.h"
#include "sim/schema/components/SlowdownAttackSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownMoveSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownProjectile.h"
#include "sim/schema/components/SlowdownProjectilePerk.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "tests/sim/schema/PrototypeChecks.h"

namespace Halvrek::Systems {
namespace {

// clang-format off
using Prototypes = SchemaTest::PrototypeList<
    InvisibilityPerk_Prototype,
    LastStrike_Prototype,
    Matryoshka_Prototype,
    MoveAndAttackSpeedChangeAura_Prototype,
    PoisonAura_Prototype,
    Portal_Prototype,
    Projectile_Prototype,
    ProjectileMotor_Prototype,
    RollingProjectile_Prototype,
    Roshambo_Prototype,
    Shield_Prototype,
    ShieldBreakerPerk_Prototype,
    ShieldBreakerProjectile_Prototype,
    ShootingAtDistanceDiscomfortPerk_Prototype,
    ShotThroughPerk_Prototype,
    ShotTroughProjectile_Prototype,
    SlowAndDoTAura_Prototype,
    SlowdownAttackSpeedProjectileMultiplier_Prototype,
    SlowdownMoveSpeedProjectileMultiplier_Prototype,
    SlowdownProjectile_Prototype,
    SlowdownProjectilePerk_Prototype,
    SpawnHolder_Prototype,
    Squad_Prototype
    >;
// clang-format on

TEST(ComponentPrototypes, EachDispatchesToItsOwnVisitAndMaterialisesZeroTypes47To69) {
    // The braces build an object whose only job is to carry the alias's 23 template arguments, one
    // for each number from 47 to 69, so the checker receives the prototypes as types and not as
    // values. Coverage is therefore exactly what the alias lists: a prototype whose header is
    // included but whose name is left out of the list compiles and goes unchecked, without a
    // failing test. When a type moves into or out of this range, change the include, the alias
    // entry and the numbers in the test name together.
    SchemaTest::CheckPrototypes(Prototypes{});
}

}  // namespace
}  // namespace Halvrek::Systems
