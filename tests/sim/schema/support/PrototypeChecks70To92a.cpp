// The template checks of SquadAttack to StunFirstStrikePerk, compiled once for the schema tests.
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/StraightProjectileMotor.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// Dumping looks up the serialiser by ComponentId, so the component has to be registered before its
// check runs. Only the check body is compiled per type here; the serialiser is the registered one,
// which keeps these instantiations small.
template void CheckPrototype<SquadAttack_Prototype>();
template void CheckPrototype<SquadFearEffect_Prototype>();
template void CheckPrototype<SquadMotor_Prototype>();
template void CheckPrototype<StraightProjectile_Prototype>();
template void CheckPrototype<StraightProjectileMotor_Prototype>();
template void CheckPrototype<StunEffect_Prototype>();
template void CheckPrototype<StunFirstStrikePerk_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
