// The collection screens' model on the hub peer and the client settings: here so that the model and
// settings headers are compiled once.
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client::Testing {

bool LobbyCollectionTest::LoadClientSettingsDatabase() {
    auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
    return FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully();
}

void ServeEmojis(CompositionRig& rig, const std::vector<std::string>& codes) {
    auto settings = CompositionRig::NewGameSettings();
    CompositionRig::SetEmojis(*settings, codes, 2, 4);
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(CompositionRig::NewPlayerModel(*settings, false)));
}

void ServeOwnedCardsWithGold(CompositionRig& rig, int32_t gold) {
    auto settings = CompositionRig::NewGameSettings();
    SharedLogic::GameSettingsModels::ExperienceSettings experience;
    experience._levels.emplace();
    SharedLogic::GameSettingsModels::PlayerLevel first;
    experience._levels->push_back(first);
    experience._experiencePerCardUpgradeLevel = std::vector<int32_t>{5, 10, 15};
    settings->experienceSettings = experience;
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, true);
    model.gameResources->Gold->Value = gold;
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace Halvrek::Client::Testing
