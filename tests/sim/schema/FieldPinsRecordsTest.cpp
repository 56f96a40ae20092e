/*
 * Guards the pin lists in two ways. The first test compares the component pins with the
 * registration order, which the per-slice tests cannot see because they look pins up by name. The
 * second runs the full record check on the plain records, which are named one by one because no
 * type list is used for them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Attacker.h"
#include "sim/schema/components/BattleController.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/CardEfficiency.h"
#include "sim/schema/components/CardExperience.h"
#include "sim/schema/components/Cassette.h"
#include "sim/schema/components/DamageView.h"
#include "sim/schema/components/HandCard.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/StatisticsProgress.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "sim/schema/frame/BattleComponents.h"
#include "tests/sim/schema/FieldPins.h"

namespace Halvrek::Systems {
namespace {

using namespace SchemaTest;

TEST(FieldPins, EveryComponentTypeHasAPin) {
    // Fatal because the loop below indexes both arrays with the same i and would run past the
    // shorter one if the lengths differed.
    ASSERT_EQ(std::size(ComponentPins), ComponentOrder.size());
    // Compares by position, so two swapped rows in ComponentPins fail even though each lookup by
    // name would still succeed.
    for (size_t i = 0; i < ComponentOrder.size(); ++i) EXPECT_EQ(ComponentPins[i].Type, ComponentOrder[i]);
}

// A row added to RecordPins is not checked by itself: it also needs a CheckRecord call here. The
// reverse is caught, as a call without a matching row fails in CheckNames.
TEST(FieldPins, RecordsInsideComponentsAndInEventsListTheirMembersInOrder) {
    // Bound by reference to keep the array type, from which CheckRecord deduces the number of
    // pins; a plain auto would decay to a pointer.
    const auto& pins = RecordPins;
    CheckRecord<ArmySlot>("ArmySlot", pins);
    CheckRecord<Attack>("Attack", pins);
    CheckRecord<Cassette>("Cassette", pins);
    CheckRecord<CardEfficiency>("CardEfficiency", pins);
    CheckRecord<CardExperience>("CardExperience", pins);
    CheckRecord<HandCard>("HandCard", pins);
    CheckRecord<Attacker>("Attacker", pins);
    CheckRecord<Damage>("Damage", pins);
    CheckRecord<AreaDamage>("AreaDamage", pins);
    CheckRecord<PointWithRotation>("PointWithRotation", pins);
    CheckRecord<BuildingZone>("BuildingZone", pins);
    CheckRecord<BotAction>("BotAction", pins);
    CheckRecord<EmojiWithType>("EmojiWithType", pins);
    CheckRecord<RoshamboModifier>("RoshamboModifier", pins);
    CheckRecord<DamageView>("DamageView", pins);
    CheckRecord<StatisticsProgress>("StatisticsProgress", pins);
    CheckRecord<BattleResultInfo>("BattleResultInfo", pins);
    CheckRecord<BattleStatisticsInfo>("BattleStatisticsInfo", pins);
    CheckRecord<BattleController>("BattleController", pins);
}

}  // namespace
}  // namespace Halvrek::Systems
