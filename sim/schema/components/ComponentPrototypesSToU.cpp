// The component templates SquadFearEffect to UnitMotor, instantiated once for the whole build (their headers declare
// them `extern template`).
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/StraightProjectileMotor.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/TagForCollisionEffect.h"
#include "sim/schema/components/TagForCollisionPerk.h"
#include "sim/schema/components/TagForCollisionProjectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::Systems {

// Instantiating Dispatch needs a Visit overload for the template's own class, so a component
// without one in ComponentPrototypeVisitor fails to compile here.
template class ComponentPrototype<SquadFearEffect_Prototype, SquadFearEffect>;
template class ComponentPrototype<SquadMotor_Prototype, SquadMotor>;
template class ComponentPrototype<StraightProjectile_Prototype, StraightProjectile>;
template class ComponentPrototype<StraightProjectileMotor_Prototype, StraightProjectileMotor>;
template class ComponentPrototype<StunEffect_Prototype, StunEffect>;
template class ComponentPrototype<StunFirstStrikePerk_Prototype, StunFirstStrikePerk>;
template class ComponentPrototype<StunPerk_Prototype, StunPerk>;
template class ComponentPrototype<TagForCollisionEffect_Prototype, TagForCollisionEffect>;
template class ComponentPrototype<TagForCollisionPerk_Prototype, TagForCollisionPerk>;
// The three TagForCollision components are separate types with an instantiation and a Visit each,
// so a visitor interested in all of them has to override three operations.
template class ComponentPrototype<TagForCollisionProjectile_Prototype, TagForCollisionProjectile>;
template class ComponentPrototype<Team_Prototype, Team>;
template class ComponentPrototype<Tower_Prototype, Tower>;
template class ComponentPrototype<Trap_Prototype, Trap>;
template class ComponentPrototype<TrapDamage_Prototype, TrapDamage>;
template class ComponentPrototype<Troop_Prototype, Troop>;
template class ComponentPrototype<TroopBerserk_Prototype, TroopBerserk>;
template class ComponentPrototype<TroopHiding_Prototype, TroopHiding>;
// A field pair that MaterializeValue has no branch for also fails while these lines compile. Its
// last branch asserts on sizeof(TSrc) == 0, which depends on the template parameter and so fires
// only for a pair that really gets that far.
template class ComponentPrototype<TroopMemory_Prototype, TroopMemory>;
template class ComponentPrototype<Tutorial_Prototype, Tutorial>;
template class ComponentPrototype<Unit_Prototype, Unit>;
template class ComponentPrototype<UnitAttack_Prototype, UnitAttack>;
// The four files hold 22 instantiations each, 88 in all, matching the 88 Visit overloads one to
// one. When adding or removing a component, keep the two sides in step: an overload without an
// instantiation compiles, but the members declared extern in the component's header would then be
// missing at link time.
template class ComponentPrototype<UnitMotor_Prototype, UnitMotor>;

}  // namespace Halvrek::Systems
