// Generic component tests over types 82 to 92 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp.
#include <gtest/gtest.h>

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
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part4b = Slice<12, 23, BattleComponentsPart4>;

void AddOneOfEachPart4b(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part4b{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes82To92) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part4b{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes82To92) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part4b{});
}

}  // namespace
}  // namespace Halvrek::Systems
