// Generic component tests over types 70 to 77 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/StraightProjectileMotor.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part4a = Slice<0, 8, BattleComponentsPart4>;

void AddOneOfEachPart4a(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part4a{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes70To77) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part4a{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes70To77) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part4a{});
}

}  // namespace
}  // namespace Halvrek::Systems
