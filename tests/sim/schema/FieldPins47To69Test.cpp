/*
 * Applies the shared component checks to the third slice of the registration order, taking the
 * types from the frame's type list and the expected members from ComponentPins. A component moved
 * to another slice needs its header included there, since the checks need complete types.
 */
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
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/FieldPins.h"

namespace Halvrek::Systems {
namespace {

// Types 47 to 69 of the registration order (the other parts are in the sibling files).
TEST(FieldPins, ComponentsListTheirMembersInTheirSerialisationOrder47To69) {
    // Pins are found by type name, so this call does not notice a component standing at the wrong
    // place in the registration order; EveryComponentTypeHasAPin compares the order itself.
    SchemaTest::CheckComponents(BattleComponents47To69{});
}

}  // namespace
}  // namespace Halvrek::Systems
