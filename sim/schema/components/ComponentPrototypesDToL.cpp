// The component templates DamageIncreaseAfterDestructionEnemyPerk to LastStrike, instantiated once for the whole build (their headers declare
// them `extern template`).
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
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/LastStrike.h"

namespace Halvrek::Systems {

// Building these lines is also what checks the field tables. MaterializeField looks up each record
// field by name in the template's table, and a record field without a counterpart stops the build
// here with a static_assert, not in the component's header.
template class ComponentPrototype<DamageIncreaseAfterDestructionEnemyPerk_Prototype, DamageIncreaseAfterDestructionEnemyPerk>;
template class ComponentPrototype<DodgingArrowsPerk_Prototype, DodgingArrowsPerk>;
template class ComponentPrototype<DoubleShotPerk_Prototype, DoubleShotPerk>;
template class ComponentPrototype<FirstHitKillAfterChargePerk_Prototype, FirstHitKillAfterChargePerk>;
template class ComponentPrototype<FirstHitKillUnit_Prototype, FirstHitKillUnit>;
template class ComponentPrototype<FirstStrike_Prototype, FirstStrike>;
template class ComponentPrototype<FirstStrikeAfterChargeMultiplier_Prototype, FirstStrikeAfterChargeMultiplier>;
// Several names here share a beginning, such as FirstStrike, FirstStrikeAfterChargeMultiplier and
// FirstStrikeAfterChargePerk. Each pair is its own class, so one line never covers another, and a
// missing one shows up as undefined members when linking.
template class ComponentPrototype<FirstStrikeAfterChargePerk_Prototype, FirstStrikeAfterChargePerk>;
template class ComponentPrototype<Flag_Prototype, Flag>;
template class ComponentPrototype<FlagSpeed_Prototype, FlagSpeed>;
template class ComponentPrototype<HawkEyeAura_Prototype, HawkEyeAura>;
template class ComponentPrototype<HealAura_Prototype, HealAura>;
template class ComponentPrototype<HeightControl_Prototype, HeightControl>;
template class ComponentPrototype<HidingAura_Prototype, HidingAura>;
// The order of entries in a record's field table does not affect materialisation. For a table
// listing Speed, Height, Id, AlphabeticalOrder gives 1, 2, 0, so Height is converted first, then
// Id, then Speed. Renaming a field can therefore change the order in which lists are allocated,
// while moving it within the table cannot.
template class ComponentPrototype<HitSpeedAfterBreakingShieldPerk_Prototype, HitSpeedAfterBreakingShieldPerk>;
template class ComponentPrototype<IgnoreMagicDamagePerk_Prototype, IgnoreMagicDamagePerk>;
template class ComponentPrototype<IgnoreSlowdownPerk_Prototype, IgnoreSlowdownPerk>;
template class ComponentPrototype<ImmunityToMagic_Prototype, ImmunityToMagic>;
template class ComponentPrototype<IncreasedDamageEachNextAttackPerk_Prototype, IncreasedDamageEachNextAttackPerk>;
template class ComponentPrototype<InstantRechargePerk_Prototype, InstantRechargePerk>;
template class ComponentPrototype<InvisibilityPerk_Prototype, InvisibilityPerk>;
// ComponentPrototypesMToS.cpp takes over with Matryoshka. The linker does not care which file
// holds an instantiation; the alphabetical split just makes it easy to find.
template class ComponentPrototype<LastStrike_Prototype, LastStrike>;

}  // namespace Halvrek::Systems
