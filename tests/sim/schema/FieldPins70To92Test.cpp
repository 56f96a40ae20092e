/*
 * Puts the last slice of the component list through the same checks of names, member count and
 * memory layout, and keeps the template instantiations for these types in a source of their own.
 */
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
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/FieldPins.h"

namespace Halvrek::Systems {
namespace {

// Types 70 to 92 of the registration order (the other parts are in the sibling files).
TEST(FieldPins, ComponentsListTheirMembersInTheirSerialisationOrder70To92) {
    // Tower is pinned with an empty text, so any entry in its field table would fail the name
    // comparison. For types that hold data, the layout step also requires the last listed member
    // to reach the end of the object, apart from padding.
    SchemaTest::CheckComponents(BattleComponents70To92{});
}

}  // namespace
}  // namespace Halvrek::Systems
