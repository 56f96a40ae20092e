/*
 * Registers four settings classes with the given BattleContent, which has to happen before an
 * asset of one of them is loaded.
 */
#include "sim/rules/settings/BattleSettingsClasses.h"

#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimStaticColliders.h"
#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"

namespace Halvrek::Systems {

// A further settings class needs a RegisterClass line here and its header included above.
void RegisterBattleSettingsClasses(BattleContent& content) {
    content.RegisterClass<BattleSettings>();
    content.RegisterClass<MapSettings>();
    content.RegisterClass<MetaSettings>();
    content.RegisterClass<PrototypeAssetRefs>();
}

}  // namespace Halvrek::Systems
