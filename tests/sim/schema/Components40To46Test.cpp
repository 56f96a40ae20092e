// Generic component tests over types 40 to 46 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

#include "sim/schema/components/HidingAura.h"
#include "sim/schema/components/HitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/components/IgnoreMagicDamagePerk.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/IncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/components/InstantRechargePerk.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part2c = Slice<16, 23, BattleComponentsPart2>;

void AddOneOfEachPart2c(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part2c{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes40To46) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part2c{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes40To46) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part2c{});
}

}  // namespace
}  // namespace Halvrek::Systems
