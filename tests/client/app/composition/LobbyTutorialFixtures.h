#pragma once
// What the lobby tutorial and soft-tips tests give the client: tutorial settings with one lobby tutorial,
// its scenario and a soft-tips asset among the built-in resources. Here so that the tests need not
// compile the settings or the resources' reader.
#include <memory>
#include <string>

#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Engine {
class Resources;
}
namespace Halvrek::Client::Services {
class IMetaSignalPort;
}

namespace Halvrek::Client::Testing {

// The tutorials switched on with one lobby tutorial of the code and no battle tutorial.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> LobbyTutorialGameSettings(
    const SharedLogic::GameSettingsModels::GameSettings& base, const std::string& code);
// Registers resources given as the built-in resources' JSON text ({"resources": [...]}); false on a refusal.
bool RegisterResourcesJson(Engine::Resources& resources, const std::string& json);
// Fires the meta signal of that name without arguments.
void FireMetaSignal(Services::IMetaSignalPort& signals, const std::string& name);

} // namespace Halvrek::Client::Testing
