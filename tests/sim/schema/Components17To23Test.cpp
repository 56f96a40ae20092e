// Generic component tests over types 17 to 23 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

#include "sim/schema/components/ChargeFirstStrikePerk.h"
#include "sim/schema/components/ChargeFirstStrikePerkDamageMultiplier.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/CollisionPerk.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/CriticalHitAura.h"
#include "sim/schema/components/DamageGrowthPerk.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part1c = Slice<16, 23, BattleComponentsPart1>;

void AddOneOfEachPart1c(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part1c{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes17To23) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part1c{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes17To23) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part1c{});
}

}  // namespace
}  // namespace Halvrek::Systems
