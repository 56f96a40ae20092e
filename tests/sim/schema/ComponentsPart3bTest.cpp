// Generic component tests over types 59 to 69 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp.
#include <gtest/gtest.h>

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
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part3b = Slice<12, 23, BattleComponentsPart3>;

// The numbering here is 47 plus the place: place 12 gives type 59, place 22 gives type 69, and 23
// is the excluded end. A type inserted earlier in BattleComponentsPart3 shifts the later ones, so
// the slice would then cover other types than the test names say.
void AddOneOfEachPart3b(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part3b{});
}

}  // namespace SchemaTest
namespace {

// The unnamed namespace keeps the tests local to this source, while the function above has
// external linkage and needs a name unique across the test program.
TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes59To69) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part3b{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes59To69) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part3b{});
}

}  // namespace
}  // namespace Halvrek::Systems
