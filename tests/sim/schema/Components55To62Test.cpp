// Generic component tests over types 55 to 62 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShieldBreakerProjectile.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Places55To62 = Slice<8, 16, BattleComponents47To69>;

void AddOneOfEach55To62(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Places55To62{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes55To62) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Places55To62{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes55To62) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Places55To62{});
}

}  // namespace
}  // namespace Halvrek::Systems
