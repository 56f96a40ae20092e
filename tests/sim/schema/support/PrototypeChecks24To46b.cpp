// The template checks of FirstStrikeAfterChargeMultiplier to HeightControl, compiled once for the schema tests.
#include "sim/schema/components/FirstStrikeAfterChargeMultiplier.h"
#include "sim/schema/components/FirstStrikeAfterChargePerk.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/FlagSpeed.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/HealAura.h"
#include "sim/schema/components/HeightControl.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// The check adds the prototype to the same entity twice: the first AddToEntity must return true
// and the second false. A component that is already present therefore counts as a refusal, and a
// prototype that reported success both times would fail here.
template void CheckPrototype<FirstStrikeAfterChargeMultiplier_Prototype>();
template void CheckPrototype<FirstStrikeAfterChargePerk_Prototype>();
template void CheckPrototype<Flag_Prototype>();
template void CheckPrototype<FlagSpeed_Prototype>();
template void CheckPrototype<HawkEyeAura_Prototype>();
template void CheckPrototype<HealAura_Prototype>();
template void CheckPrototype<HeightControl_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
