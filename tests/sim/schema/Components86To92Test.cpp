// Generic component tests over types 86 to 92 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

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

using Part4c = Slice<16, 23, BattleComponentsPart4>;

void AddOneOfEachPart4c(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part4c{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes86To92) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part4c{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes86To92) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part4c{});
}

}  // namespace
}  // namespace Halvrek::Systems
