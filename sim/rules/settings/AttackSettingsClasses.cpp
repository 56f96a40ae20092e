/*
 * Registers the five concrete attack kinds with the given BattleContent.
 */
#include "sim/rules/settings/AttackSettingsClasses.h"

#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SectorAttackSettings.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettings.h"

namespace Halvrek::Systems {

// A new attack kind needs a line here besides its AttackProcessorType value. The abstract
// AttackSettings is left out because no object of it can be created.
void RegisterAttackSettingsClasses(BattleContent& content) {
    content.RegisterClass<MeleeAttackSettings>();
    content.RegisterClass<RangeAttackSettings>();
    content.RegisterClass<OffsetPerFormationRangeAttackSettings>();
    content.RegisterClass<SectorAttackSettings>();
    content.RegisterClass<SectorDamageOverTimeAttackSettings>();
}

}  // namespace Halvrek::Systems
