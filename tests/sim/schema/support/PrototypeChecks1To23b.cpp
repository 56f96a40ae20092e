// The template checks of AttackSpeedAfterDeathAllyPerk to ChainLightningSpellHolder, compiled once for the schema tests.
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/components/ChainLightningSpellHolder.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// Instantiating needs the complete prototype type and its ComponentType, so a new line here also
// needs the component's header above. The check creates the prototype as a const object without an
// initialiser, so the type must allow a const object to be default-initialised.
template void CheckPrototype<AttackSpeedAfterDeathAllyPerk_Prototype>();
template void CheckPrototype<AuraHolder_Prototype>();
template void CheckPrototype<AuraSpawnPerk_Prototype>();
template void CheckPrototype<Body_Prototype>();
template void CheckPrototype<BotArmy_Prototype>();
template void CheckPrototype<BotArmyEmoji_Prototype>();
template void CheckPrototype<ChainLightningSpellHolder_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
