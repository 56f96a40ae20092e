/*
 * Builds tutorial settings, registers resources from JSON text and fires meta signals by name for
 * the lobby tutorial tests.
 */
#include "tests/client/app/composition/LobbyTutorialFixtures.h"

#include <gtest/gtest.h>

#include "client/services/MetaServicePorts.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> LobbyTutorialGameSettings(
    const SharedLogic::GameSettingsModels::GameSettings& base, const std::string& code) {
    // Works on a copy of base, whose Tutorial is then replaced whole, so nothing of base's own
    // tutorial settings carries over.
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(base);
    SharedLogic::Tutorials::TutorialSettings tutorial;
    tutorial.IsEnabled = true;
    SharedLogic::Tutorials::LobbyTutorialSettings lobby;
    lobby.Code = code;
    lobby.Index = 3;
    // The list has to be created before an entry can be added to it.
    tutorial.LobbyTutorials.emplace();
    tutorial.LobbyTutorials->emplace_back(lobby);
    settings->Tutorial = tutorial;
    return settings;
}

bool RegisterResourcesJson(Engine::Resources& resources, const std::string& json) {
    std::string error;
    const bool registered = RegisterClientResources(resources, Systems::ContentFile{"client/test-resources.json", json}, error);
    // A refusal is recorded with the reader's error text, and the result is still returned so that
    // SetUp can stop on it.
    EXPECT_TRUE(registered) << error;
    return registered;
}

void FireMetaSignal(Services::IMetaSignalPort& signals, const std::string& name) { signals.FireMetaSignal(name, {}); }

} // namespace Halvrek::Client::Testing
