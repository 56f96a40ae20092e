// The template checks of DamageIncreaseAfterDeathUnitPerk to FirstStrike, compiled once for the schema tests.
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/components/DodgingArrowsPerk.h"
#include "sim/schema/components/DoubleShotPerk.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/FirstHitKillUnit.h"
#include "sim/schema/components/FirstStrike.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// The check calls Dispatch through ComponentPrototypeBase and expects one call on the recorder's
// overload for this exact type. A prototype that dispatched itself as another type, for example
// one of the two similarly named DamageIncrease perks as the other, would leave the count at 0 and
// fail.
template void CheckPrototype<DamageIncreaseAfterDeathUnitPerk_Prototype>();
template void CheckPrototype<DamageIncreaseAfterDestructionEnemyPerk_Prototype>();
template void CheckPrototype<DodgingArrowsPerk_Prototype>();
template void CheckPrototype<DoubleShotPerk_Prototype>();
template void CheckPrototype<FirstHitKillAfterChargePerk_Prototype>();
template void CheckPrototype<FirstHitKillUnit_Prototype>();
template void CheckPrototype<FirstStrike_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
