// The template checks of Troop to UnitMotor, compiled once for the schema tests.
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// The check dumps a copy of the stored component, because Dump takes its value by value and hands
// the serialiser a pointer it may write through. The component therefore has to be copyable, and
// dumping cannot alter the one held by the frame.
template void CheckPrototype<Troop_Prototype>();
template void CheckPrototype<TroopBerserk_Prototype>();
template void CheckPrototype<TroopHiding_Prototype>();
template void CheckPrototype<TroopMemory_Prototype>();
template void CheckPrototype<Tutorial_Prototype>();
template void CheckPrototype<Unit_Prototype>();
template void CheckPrototype<UnitAttack_Prototype>();
template void CheckPrototype<UnitMotor_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
