// Generic component tests over types 36 to 46 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp.
#include <gtest/gtest.h>

#include "platform/botai/StateMachineAgent.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/HealAura.h"
#include "sim/schema/components/HeightControl.h"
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

using Part2b = Slice<12, 23, BattleComponentsPart2>;

// Place 12 of BattleComponentsPart2 is type 24 + 12 = 36 and place 22 is type 46; the upper bound
// 23 is not taken. leafOffset goes in and out by reference, so one counter can be handed from
// slice to slice.
void AddOneOfEachPart2b(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part2b{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes36To46) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part2b{});
}

// The list of types is shared with the checksum test through Part2b, so a type moved out of the
// slice leaves both tests at once.
TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes36To46) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part2b{});
}

}  // namespace
}  // namespace Halvrek::Systems
