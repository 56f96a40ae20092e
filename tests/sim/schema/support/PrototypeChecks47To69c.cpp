// The template checks of ShotTroughProjectile to Squad, compiled once for the schema tests.
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/components/SlowAndDoTAura.h"
#include "sim/schema/components/SlowdownAttackSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownMoveSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownProjectile.h"
#include "sim/schema/components/SlowdownProjectilePerk.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// A type may be explicitly instantiated only once in the whole program, and the compiler need not
// report a second one. When a component moves to another of these support files, its line has to
// move with it and not be copied. A component with a longer or similar name is a different type
// and keeps its own line.
template void CheckPrototype<ShotTroughProjectile_Prototype>();
template void CheckPrototype<SlowAndDoTAura_Prototype>();
template void CheckPrototype<SlowdownAttackSpeedProjectileMultiplier_Prototype>();
template void CheckPrototype<SlowdownMoveSpeedProjectileMultiplier_Prototype>();
template void CheckPrototype<SlowdownProjectile_Prototype>();
template void CheckPrototype<SlowdownProjectilePerk_Prototype>();
template void CheckPrototype<SpawnHolder_Prototype>();
template void CheckPrototype<Squad_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
