// Generic template tests over the game's component templates of types 24 to 46 of the
// registration order (the bot-AI runtime's components have none); the others are in the sibling
// files Prototypes*To*Test.cpp.
#include <gtest/gtest.h>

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
#include "tests/sim/schema/PrototypeChecks.h"

namespace Halvrek::Systems {
namespace {

// clang-format off
using Prototypes = SchemaTest::PrototypeList<
    DamageIncreaseAfterDeathUnitPerk_Prototype,
    DamageIncreaseAfterDestructionEnemyPerk_Prototype,
    DodgingArrowsPerk_Prototype,
    DoubleShotPerk_Prototype,
    FirstHitKillAfterChargePerk_Prototype,
    FirstHitKillUnit_Prototype,
    FirstStrike_Prototype,
    FirstStrikeAfterChargeMultiplier_Prototype,
    FirstStrikeAfterChargePerk_Prototype,
    Flag_Prototype,
    FlagSpeed_Prototype,
    HawkEyeAura_Prototype,
    HealAura_Prototype,
    HeightControl_Prototype,
    HidingAura_Prototype,
    HitSpeedAfterBreakingShieldPerk_Prototype,
    IgnoreMagicDamagePerk_Prototype,
    IgnoreSlowdownPerk_Prototype,
    ImmunityToMagic_Prototype,
    IncreasedDamageEachNextAttackPerk_Prototype,
    InstantRechargePerk_Prototype
    >;
// clang-format on

TEST(ComponentPrototypes, EachDispatchesToItsOwnVisitAndMaterialisesZeroTypes24To46) {
    // Covers 21 templates for the 23 numbers of this range. Nothing compares the list with the
    // registered components, so an entry left out still compiles and passes, and the list has to
    // be kept in step by hand. The alias Prototypes lives in an unnamed namespace, which lets each
    // sibling file use the same name for its own range. The test suite name is shared between
    // them, so the range at the end of the test name is what keeps the tests apart. A template
    // moved to another file should leave this list, or it would be checked twice.
    SchemaTest::CheckPrototypes(Prototypes{});
}

}  // namespace
}  // namespace Halvrek::Systems
