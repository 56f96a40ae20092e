// The template checks of InvisibilityPerk to Projectile, compiled once for the schema tests.
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/MoveAndAttackSpeedChangeAura.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Projectile.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// Each check builds its own frame from MakeBattleContext and creates one entity in it, so the
// types listed here do not affect each other and their order is free. Nothing but the prototype is
// added to that entity.
template void CheckPrototype<InvisibilityPerk_Prototype>();
template void CheckPrototype<LastStrike_Prototype>();
template void CheckPrototype<Matryoshka_Prototype>();
template void CheckPrototype<MoveAndAttackSpeedChangeAura_Prototype>();
template void CheckPrototype<PoisonAura_Prototype>();
template void CheckPrototype<Portal_Prototype>();
template void CheckPrototype<Projectile_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
