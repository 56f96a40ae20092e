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

using Places70To77 = Slice<0, 8, BattleComponents70To92>;

void AddOneOfEach70To77(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Places70To77{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes70To77) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Places70To77{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes70To77) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Places70To77{});
}

}  // namespace
}  // namespace Halvrek::Systems
