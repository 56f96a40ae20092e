// Generic component tests over types 24 to 35 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp.
#include <gtest/gtest.h>

#include "platform/botai/GoalPlannerAgent.h"
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/components/DodgingArrowsPerk.h"
#include "sim/schema/components/DoubleShotPerk.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/FirstHitKillUnit.h"
#include "sim/schema/components/FirstStrike.h"
#include "sim/schema/components/FirstStrikeAfterChargeMultiplier.h"
#include "sim/schema/components/FirstStrikeAfterChargePerk.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/FlagSpeed.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part2a = Slice<0, 12, BattleComponentsPart2>;

// BattleComponentsPart2 begins at type 24, so a type's number is its place plus 24: place 0 is
// type 24, and place 11, the last one taken, is type 35. Part2b starts at 12, the bound left out
// here, so the two slices neither overlap nor leave a gap.
void AddOneOfEachPart2a(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part2a{});
}

}  // namespace SchemaTest
namespace {

// Part2a{} is passed to select the types through the template argument. Changing the bounds of the
// slice changes what is checked without any edit here, apart from the test name.
TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes24To35) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part2a{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes24To35) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part2a{});
}

}  // namespace
}  // namespace Halvrek::Systems
