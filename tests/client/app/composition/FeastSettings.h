#pragma once
// Game settings with a special event that runs all day, every day, for the variant highlight tests; built
// in their own file so that the tests need not compile the settings.
#include <memory>

#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client::Testing {

// The new account's settings with the special event "feast" and its king-of-the-hill variant.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> FeastSettings();

} // namespace Halvrek::Client::Testing
