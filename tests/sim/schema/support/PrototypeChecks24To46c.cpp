// The template checks of HidingAura to InstantRechargePerk, compiled once for the schema tests.
#include "sim/schema/components/HidingAura.h"
#include "sim/schema/components/HitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/components/IgnoreMagicDamagePerk.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/IncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/components/InstantRechargePerk.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// A default prototype must materialise to the same component as a value-initialised one. The check
// compares their dumped text, so a default changed on the prototype but not on the component, or
// the other way round, fails here as long as the field is part of the dump.
template void CheckPrototype<HidingAura_Prototype>();
template void CheckPrototype<HitSpeedAfterBreakingShieldPerk_Prototype>();
template void CheckPrototype<IgnoreMagicDamagePerk_Prototype>();
template void CheckPrototype<IgnoreSlowdownPerk_Prototype>();
template void CheckPrototype<ImmunityToMagic_Prototype>();
template void CheckPrototype<IncreasedDamageEachNextAttackPerk_Prototype>();
template void CheckPrototype<InstantRechargePerk_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
