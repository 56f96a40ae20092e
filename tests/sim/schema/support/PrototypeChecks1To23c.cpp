// The template checks of ChargeFirstStrikePerk to DamageGrowthPerk, compiled once for the schema tests.
#include "sim/schema/components/ChargeFirstStrikePerk.h"
#include "sim/schema/components/ChargeFirstStrikePerkDamageMultiplier.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/CollisionPerk.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/CriticalHitAura.h"
#include "sim/schema/components/DamageGrowthPerk.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// VisitRecorder overrides Visit for exactly the prototype named here. The override keyword stops
// this line from compiling unless ComponentPrototypeVisitor has a matching virtual Visit, so a new
// component needs its overload there first. ChargeFirstStrikePerk and its DamageMultiplier are
// separate types and need separate lines.
template void CheckPrototype<ChargeFirstStrikePerk_Prototype>();
template void CheckPrototype<ChargeFirstStrikePerkDamageMultiplier_Prototype>();
template void CheckPrototype<ChargePerk_Prototype>();
template void CheckPrototype<CollisionPerk_Prototype>();
template void CheckPrototype<Commander_Prototype>();
template void CheckPrototype<CriticalHitAura_Prototype>();
template void CheckPrototype<DamageGrowthPerk_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
