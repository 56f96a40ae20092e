#pragma once
// Binds the battle scene's ports in the application scope: the game director's current battle, the
// running session, the local player and the tutorials' hand lock. Declared apart from the installers so
// that they need not include the battle's headers.
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

void BindBattlePorts(DI::DiContainer& container);

}  // namespace Halvrek::Client
