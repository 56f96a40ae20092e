// The component templates AcceleratedRetreatPerk to DamageIncreaseAfterDeathUnitPerk, instantiated once for the whole build (their headers declare
// them `extern template`).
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
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"

namespace Halvrek::Systems {

// An explicit instantiation compiles all members of the class template, here Materialize,
// AddToEntity and Dispatch, even though nothing in this file calls them. It needs the complete
// template and record types, hence the component headers above, and it has to stand in the
// namespace that encloses ComponentPrototype.
template class ComponentPrototype<AcceleratedRetreatPerk_Prototype, AcceleratedRetreatPerk>;
template class ComponentPrototype<AccelerationAfterTakeDamagePerk_Prototype, AccelerationAfterTakeDamagePerk>;
template class ComponentPrototype<AccelerationAtStartPerk_Prototype, AccelerationAtStartPerk>;
template class ComponentPrototype<ArmorBoostWhenAuraActivePerk_Prototype, ArmorBoostWhenAuraActivePerk>;
// Both arguments must agree with the extern template declaration in the component's header.
// Another pairing would be a different class, and the declared one would be left undefined at link
// time.
template class ComponentPrototype<Army_Prototype, Army>;
template class ComponentPrototype<ArrowProof_Prototype, ArrowProof>;
template class ComponentPrototype<ArrowProofDefenseMode_Prototype, ArrowProofDefenseMode>;
template class ComponentPrototype<AttackSpeedAfterDeathAllyPerk_Prototype, AttackSpeedAfterDeathAllyPerk>;
template class ComponentPrototype<AuraHolder_Prototype, AuraHolder>;
template class ComponentPrototype<AuraSpawnPerk_Prototype, AuraSpawnPerk>;
template class ComponentPrototype<Body_Prototype, Body>;
template class ComponentPrototype<BotArmy_Prototype, BotArmy>;
template class ComponentPrototype<BotArmyEmoji_Prototype, BotArmyEmoji>;
template class ComponentPrototype<ChainLightningSpellHolder_Prototype, ChainLightningSpellHolder>;
template class ComponentPrototype<ChargeFirstStrikePerk_Prototype, ChargeFirstStrikePerk>;
template class ComponentPrototype<ChargeFirstStrikePerkDamageMultiplier_Prototype, ChargeFirstStrikePerkDamageMultiplier>;
template class ComponentPrototype<ChargePerk_Prototype, ChargePerk>;
template class ComponentPrototype<CollisionPerk_Prototype, CollisionPerk>;
// With an empty field table the index sequence is empty and the fold over MaterializeField expands
// to nothing, so Materialize does no work. AddToEntity still calls Frame::Set, which is how a tag
// without data gets onto an entity.
template class ComponentPrototype<Commander_Prototype, Commander>;
template class ComponentPrototype<CriticalHitAura_Prototype, CriticalHitAura>;
template class ComponentPrototype<DamageGrowthPerk_Prototype, DamageGrowthPerk>;
// The list goes on in ComponentPrototypesDToL.cpp with DamageIncreaseAfterDestructionEnemyPerk, so
// names in D are split between the two files. Instantiate a component in one of them only: a
// program may hold just one explicit instantiation definition for the same arguments.
template class ComponentPrototype<DamageIncreaseAfterDeathUnitPerk_Prototype, DamageIncreaseAfterDeathUnitPerk>;

}  // namespace Halvrek::Systems
