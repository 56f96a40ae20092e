// Generic template tests over the game's component templates of types 70 to 92 of the
// registration order (the bot-AI runtime's components have none); the others are in the sibling
// files Prototypes*To*Test.cpp.
#include <gtest/gtest.h>

#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/StraightProjectileMotor.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/TagForCollisionEffect.h"
#include "sim/schema/components/TagForCollisionPerk.h"
#include "sim/schema/components/TagForCollisionProjectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/sim/schema/PrototypeChecks.h"

namespace Halvrek::Systems {
namespace {

// clang-format off
using Prototypes = SchemaTest::PrototypeList<
    SquadAttack_Prototype,
    SquadFearEffect_Prototype,
    SquadMotor_Prototype,
    StraightProjectile_Prototype,
    StraightProjectileMotor_Prototype,
    StunEffect_Prototype,
    StunFirstStrikePerk_Prototype,
    StunPerk_Prototype,
    TagForCollisionEffect_Prototype,
    TagForCollisionPerk_Prototype,
    TagForCollisionProjectile_Prototype,
    Team_Prototype,
    Tower_Prototype,
    Trap_Prototype,
    TrapDamage_Prototype,
    Troop_Prototype,
    TroopBerserk_Prototype,
    TroopHiding_Prototype,
    TroopMemory_Prototype,
    Tutorial_Prototype,
    Unit_Prototype,
    UnitAttack_Prototype,
    UnitMotor_Prototype
    >;
// clang-format on

TEST(ComponentPrototypes, EachDispatchesToItsOwnVisitAndMaterialisesZeroTypes70To92) {
    // One call covers the 23 prototypes of the alias, numbers 70 to 92, because the list is passed
    // as a type and the object itself holds no prototype. The alias sits in an unnamed namespace,
    // so another test source can use the name Prototypes for its own range without a clash. The
    // suite name ComponentPrototypes is shared as well, so the range at the end of the test name
    // is what tells the runs apart in reports and in a gtest filter; keep it in step with the
    // alias.
    SchemaTest::CheckPrototypes(Prototypes{});
}

}  // namespace
}  // namespace Halvrek::Systems
