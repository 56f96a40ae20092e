// The template checks of StunPerk to TrapDamage, compiled once for the schema tests.
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/TagForCollisionEffect.h"
#include "sim/schema/components/TagForCollisionPerk.h"
#include "sim/schema/components/TagForCollisionProjectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// These lines must stay inside SchemaTest, because an explicit instantiation with an unqualified
// name has to stand in the template's own namespace. The body comes from PrototypeCheck.h, so a
// change to that header rebuilds the checks listed here.
template void CheckPrototype<StunPerk_Prototype>();
template void CheckPrototype<TagForCollisionEffect_Prototype>();
template void CheckPrototype<TagForCollisionPerk_Prototype>();
template void CheckPrototype<TagForCollisionProjectile_Prototype>();
template void CheckPrototype<Team_Prototype>();
template void CheckPrototype<Tower_Prototype>();
template void CheckPrototype<Trap_Prototype>();
template void CheckPrototype<TrapDamage_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
