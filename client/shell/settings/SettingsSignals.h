#pragma once
// The settings provider's signals, declared at application scope.
#include <memory>

#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client {

// Fired by SetGameSettings once the settings are stored.
struct GameSettingsUpdatedSignal {
    std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> gameSettings;
};
// Fired at the end of every successful client settings database load.
struct OnClientSettingsLoad {};

} // namespace Halvrek::Client
