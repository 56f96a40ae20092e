#pragma once
// Game settings the battle meta tests give the settings provider, built in their own file so that the
// tests need not compile the settings.
#include <memory>

#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client::Testing {

// The card experience tables: 100 per battle at every grade, times 2 for a win and 1 otherwise.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> CardExperienceGameSettings(
    const SharedLogic::GameSettingsModels::GameSettings& base);

} // namespace Halvrek::Client::Testing
