/*
 * Runs the pin checks over the first slice of the component list, with each component's header
 * included because measuring size, alignment and member offsets needs the complete type. The
 * checks are templates instantiated per type, so the list is divided among several test sources.
 */
#include <gtest/gtest.h>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BehaviourTreeAgent.h"
#include "sim/schema/components/AcceleratedRetreatPerk.h"
#include "sim/schema/components/AccelerationAfterTakeDamagePerk.h"
#include "sim/schema/components/AccelerationAtStartPerk.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/AuraSpawnPerk.h"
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
#include "tests/sim/schema/FieldPins.h"

namespace Halvrek::Systems {
namespace {

// Types 1 to 23 of the registration order (the other parts are in the sibling files).
TEST(FieldPins, ComponentsListTheirMembersInTheirSerialisationOrder1To23) {
    // Failures here are non-fatal for the slice: a mismatch in one component is reported under its
    // name and the remaining ones are still checked. Commander is pinned without members, so its
    // table must be absent or empty.
    SchemaTest::CheckComponents(BattleComponents1To23{});
}

}  // namespace
}  // namespace Halvrek::Systems
