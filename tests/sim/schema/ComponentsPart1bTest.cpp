// Generic component tests over types 13 to 23 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp.
#include <gtest/gtest.h>

#include "sim/schema/components/Body.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/components/ChainLightningSpellHolder.h"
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

using Part1b = Slice<12, 23, BattleComponentsPart1>;

// Slice counts places from 0 and leaves out its upper bound, while type numbers count from 1, so
// places 12 to 22 of BattleComponentsPart1 are types 13 to 23, eleven in all. The function stands
// outside the unnamed namespace so that other sources can link to it, and leafOffset is a
// reference, so a change made by the helper reaches the caller.
void AddOneOfEachPart1b(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part1b{});
}

}  // namespace SchemaTest
namespace {

// The numbers in both test names follow the bounds of Part1b.
TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes13To23) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part1b{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes13To23) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part1b{});
}

}  // namespace
}  // namespace Halvrek::Systems
