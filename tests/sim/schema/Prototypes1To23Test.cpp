// Generic template tests over the game's component templates of types 1 to 23 of the
// registration order (the bot-AI runtime's components have none); the others are in the sibling
// files Prototypes*To*Test.cpp.
#include <gtest/gtest.h>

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
#include "tests/sim/schema/PrototypeChecks.h"

namespace Halvrek::Systems {
namespace {

// clang-format off
using Prototypes = SchemaTest::PrototypeList<
    AcceleratedRetreatPerk_Prototype,
    AccelerationAfterTakeDamagePerk_Prototype,
    AccelerationAtStartPerk_Prototype,
    ArmorBoostWhenAuraActivePerk_Prototype,
    Army_Prototype,
    ArrowProof_Prototype,
    ArrowProofDefenseMode_Prototype,
    AttackSpeedAfterDeathAllyPerk_Prototype,
    AuraHolder_Prototype,
    AuraSpawnPerk_Prototype,
    Body_Prototype,
    BotArmy_Prototype,
    BotArmyEmoji_Prototype,
    ChainLightningSpellHolder_Prototype,
    ChargeFirstStrikePerk_Prototype,
    ChargeFirstStrikePerkDamageMultiplier_Prototype,
    ChargePerk_Prototype,
    CollisionPerk_Prototype,
    Commander_Prototype,
    CriticalHitAura_Prototype,
    DamageGrowthPerk_Prototype
    >;
// clang-format on

TEST(ComponentPrototypes, EachDispatchesToItsOwnVisitAndMaterialisesZeroTypes1To23) {
    // The list object is empty and serves to carry its 21 types, so two of the 23 numbers have no
    // template here. CheckPrototypes expands it with a comma fold, which runs the checks one after
    // another in list order within this single test. An expectation that fails without throwing
    // lets the later templates run, while an exception ends the rest of the range. CheckPrototype
    // is only declared in the header, so a new entry needs its include, its line in the list and
    // an instantiation in the support library; without the last, the test program does not link.
    SchemaTest::CheckPrototypes(Prototypes{});
}

}  // namespace
}  // namespace Halvrek::Systems
