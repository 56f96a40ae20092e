// The component templates Matryoshka to SquadAttack, instantiated once for the whole build (their headers declare
// them `extern template`).
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/MoveAndAttackSpeedChangeAura.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShieldBreakerProjectile.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/components/SlowAndDoTAura.h"
#include "sim/schema/components/SlowdownAttackSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownMoveSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownProjectile.h"
#include "sim/schema/components/SlowdownProjectilePerk.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"

namespace Halvrek::Systems {

// The check of field names runs one way. MaterializeRecord counts over the record's fields, so a
// template field with no namesake in the record still compiles and is simply never read.
template class ComponentPrototype<Matryoshka_Prototype, Matryoshka>;
template class ComponentPrototype<MoveAndAttackSpeedChangeAura_Prototype, MoveAndAttackSpeedChangeAura>;
template class ComponentPrototype<PoisonAura_Prototype, PoisonAura>;
template class ComponentPrototype<Portal_Prototype, Portal>;
// AddToEntity starts from a value-initialised component and finishes Materialize before it calls
// Frame::Set, so the frame is handed a completely filled value and never one that is half
// converted.
template class ComponentPrototype<Projectile_Prototype, Projectile>;
template class ComponentPrototype<ProjectileMotor_Prototype, ProjectileMotor>;
template class ComponentPrototype<RollingProjectile_Prototype, RollingProjectile>;
template class ComponentPrototype<Roshambo_Prototype, Roshambo>;
template class ComponentPrototype<Shield_Prototype, Shield>;
template class ComponentPrototype<ShieldBreakerPerk_Prototype, ShieldBreakerPerk>;
template class ComponentPrototype<ShieldBreakerProjectile_Prototype, ShieldBreakerProjectile>;
template class ComponentPrototype<ShootingAtDistanceDiscomfortPerk_Prototype, ShootingAtDistanceDiscomfortPerk>;
template class ComponentPrototype<ShotThroughPerk_Prototype, ShotThroughPerk>;
// The spelling ShotTrough follows the component's header and its forward declaration in
// ComponentPrototypeVisitor.h. A rename has to change all of these places together, or Dispatch no
// longer finds its overload.
template class ComponentPrototype<ShotTroughProjectile_Prototype, ShotTroughProjectile>;
template class ComponentPrototype<SlowAndDoTAura_Prototype, SlowAndDoTAura>;
template class ComponentPrototype<SlowdownAttackSpeedProjectileMultiplier_Prototype, SlowdownAttackSpeedProjectileMultiplier>;
// Of the Slowdown components, the two multipliers differ only in AttackSpeed and MoveSpeed.
// Swapping just the second arguments would pair a template with the wrong record, a class that
// neither header declares.
template class ComponentPrototype<SlowdownMoveSpeedProjectileMultiplier_Prototype, SlowdownMoveSpeedProjectileMultiplier>;
template class ComponentPrototype<SlowdownProjectile_Prototype, SlowdownProjectile>;
template class ComponentPrototype<SlowdownProjectilePerk_Prototype, SlowdownProjectilePerk>;
template class ComponentPrototype<SpawnHolder_Prototype, SpawnHolder>;
template class ComponentPrototype<Squad_Prototype, Squad>;
// The Squad names are split here: SquadFearEffect and SquadMotor are in
// ComponentPrototypesSToU.cpp.
template class ComponentPrototype<SquadAttack_Prototype, SquadAttack>;

}  // namespace Halvrek::Systems
