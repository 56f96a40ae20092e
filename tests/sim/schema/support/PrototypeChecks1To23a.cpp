// The template checks of AcceleratedRetreatPerk to ArrowProofDefenseMode, compiled once for the schema tests.
#include "sim/schema/components/AcceleratedRetreatPerk.h"
#include "sim/schema/components/AccelerationAfterTakeDamagePerk.h"
#include "sim/schema/components/AccelerationAtStartPerk.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// An explicit instantiation emits the body of CheckPrototype for the named type into this object
// file and runs nothing; a test still has to call it. A caller that sees only the declaration
// links to this copy, so removing a line whose check is still called breaks the link, not the
// compile.
template void CheckPrototype<AcceleratedRetreatPerk_Prototype>();
template void CheckPrototype<AccelerationAfterTakeDamagePerk_Prototype>();
template void CheckPrototype<AccelerationAtStartPerk_Prototype>();
template void CheckPrototype<ArmorBoostWhenAuraActivePerk_Prototype>();
template void CheckPrototype<Army_Prototype>();
template void CheckPrototype<ArrowProof_Prototype>();
template void CheckPrototype<ArrowProofDefenseMode_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
