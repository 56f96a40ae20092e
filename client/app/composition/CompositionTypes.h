#pragma once
// The small values the installers bind besides the services: a scene object's transform, the screen
// resolution, and the simulation's settings objects of the settings-asset installer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/composition/CompositionValues.h"
#include "client/connection/ConnectionServices.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/MigrationServices.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/di/Lifecycle.h"
#include "platform/simkit/SessionSettings.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client {

// The six settings objects of the settings-asset installer are the settings provider's asset types
// (ClientSettingsAssets.h) and the simulation's session settings and runtime configuration.
using SimKit::SessionSettings;
using Systems::RuntimeConfig;

} // namespace Halvrek::Client
