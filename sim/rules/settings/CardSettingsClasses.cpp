/*
 * Registers the unit and building card classes, together with the card group asset that lists
 * cards, with a BattleContent.
 */
#include "sim/rules/settings/CardSettingsClasses.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/PortalCardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"

namespace Halvrek::Systems {

// The abstract CardSettings is not registered, only concrete kinds; a new kind needs its own line
// and include.
void RegisterCardSettingsClasses(BattleContent& content) {
    content.RegisterClass<SquadCardSettings>();
    content.RegisterClass<CommanderCardSettings>();
    content.RegisterClass<TowerCardSettings>();
    content.RegisterClass<PortalCardSettings>();
    content.RegisterClass<CardsGroupAsset>();
}

}  // namespace Halvrek::Systems
