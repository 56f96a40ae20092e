// Generic component tests over types 47 to 54 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/MoveAndAttackSpeedChangeAura.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Places47To54 = Slice<0, 8, BattleComponents47To69>;

void AddOneOfEach47To54(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Places47To54{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes47To54) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Places47To54{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes47To54) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Places47To54{});
}

}  // namespace
}  // namespace Halvrek::Systems
