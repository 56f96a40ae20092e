// Generic component tests over types 63 to 69 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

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

using Part3c = Slice<16, 23, BattleComponentsPart3>;

void AddOneOfEachPart3c(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part3c{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes63To69) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part3c{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes63To69) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part3c{});
}

}  // namespace
}  // namespace Halvrek::Systems
