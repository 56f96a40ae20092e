#pragma once
// Game settings the card and tutorial tests give the settings provider: a copy of the given settings with
// one addition each, built in their own file so that the tests need not compile the settings.
#include <memory>

#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client::Testing {

// The tutorials switched on, with one battle tutorial ("battle-intro") to play.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> TutorialGameSettings(
    const SharedLogic::GameSettingsModels::GameSettings& base);
// A static chest "starter" of 30 gold, 2 knights, 3 fireballs and 4 horsemen.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> StarterChestGameSettings(
    const SharedLogic::GameSettingsModels::GameSettings& base);

} // namespace Halvrek::Client::Testing
