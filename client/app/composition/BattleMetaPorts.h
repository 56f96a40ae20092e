#pragma once
// Binds the application's battle reward manager and the battle scene's meta services; declared apart
// from the adapters so that the installers need not include the battle's headers.
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

void BindBattleMetaServices(DI::DiContainer& container);
// The battle scene's further application ports whose adapters exist (ProjectInstallerBattleScene.cpp).
void BindBattleScenePorts(DI::DiContainer& container);
// The battle scope's card lookup, banner icons and emoji views (ProjectInstallerBattleScope.cpp).
void BindBattleScopePorts(DI::DiContainer& container);
// The battle panels' meta facts and the results' game flow (ProjectInstallerBattlePanels.cpp).
void BindBattlePanelPorts(DI::DiContainer& container);

}  // namespace Halvrek::Client
