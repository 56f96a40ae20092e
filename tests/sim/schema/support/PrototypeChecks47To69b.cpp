// The template checks of ProjectileMotor to ShotThroughPerk, compiled once for the schema tests.
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShieldBreakerProjectile.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "tests/sim/schema/support/PrototypeCheck.h"

namespace Halvrek::Systems::SchemaTest {

// A failure names its component through the scoped trace, since the checks share one body and
// report the same source lines. If the stored component is missing, ASSERT_NE leaves only the
// check of that type, before the null pointer is read; the caller goes on unless it tests for the
// failure itself.
template void CheckPrototype<ProjectileMotor_Prototype>();
template void CheckPrototype<RollingProjectile_Prototype>();
template void CheckPrototype<Roshambo_Prototype>();
template void CheckPrototype<Shield_Prototype>();
template void CheckPrototype<ShieldBreakerPerk_Prototype>();
template void CheckPrototype<ShieldBreakerProjectile_Prototype>();
template void CheckPrototype<ShootingAtDistanceDiscomfortPerk_Prototype>();
template void CheckPrototype<ShotThroughPerk_Prototype>();

}  // namespace Halvrek::Systems::SchemaTest
