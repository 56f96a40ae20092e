// Generic component tests over types 9 to 16 of the registration order; the other types are
// in the sibling files ComponentsPart*Test.cpp (split so that no file instantiates too many).
#include <gtest/gtest.h>

#include "platform/botai/BehaviourTreeAgent.h"
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/components/ChainLightningSpellHolder.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace SchemaTest {

using Part1b = Slice<8, 16, BattleComponentsPart1>;

void AddOneOfEachPart1b(SimKit::Frame& frame, int& leafOffset) {
    AddOneOfEachOf(frame, leafOffset, Part1b{});
}

}  // namespace SchemaTest
namespace {

TEST(ComponentChecksum, EveryLeafReachesTheChecksumTypes9To16) {
    SchemaTest::ChecksumCoversEveryFieldOf(SchemaTest::Part1b{});
}

TEST(ComponentRemoval, HandlersZeroTheListHandlesOfTheRemovedValueOnlyTypes9To16) {
    SchemaTest::RemovalZeroesListsOnlyOf(SchemaTest::Part1b{});
}

}  // namespace
}  // namespace Halvrek::Systems
