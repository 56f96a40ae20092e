/*
 * Instantiates the name, count and layout checks for the second slice of the component list. The
 * slice mixes components of the simulation schema with two agents of the bot-AI platform code,
 * which go through the same checks and are looked up in the same pin array.
 */
#include <gtest/gtest.h>

#include "platform/botai/GoalPlannerAgent.h"
#include "platform/botai/StateMachineAgent.h"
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
#include "tests/sim/schema/FieldPins.h"

namespace Halvrek::Systems {
namespace {

// Types 24 to 46 of the registration order (the other parts are in the sibling files).
TEST(FieldPins, ComponentsListTheirMembersInTheirSerialisationOrder24To46) {
    // The temporary list only carries the types into template deduction. For aggregates a wrong
    // member count already stops this line from compiling; differences in names or order, and
    // misplaced members, show up when the test runs.
    SchemaTest::CheckComponents(BattleComponents24To46{});
}

}  // namespace
}  // namespace Halvrek::Systems
