// The battle-room rig's model and game settings: here so that the model and settings headers are compiled once.
#include "tests/client/shell/composition/support/BattleRoomRig.h"

#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

void BattleRoomRig::ServeVeteranModel(int32_t totalBattles) {
    SharedLogic::MetaModels::MetaModel model(*NewGameSettings());
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    model.gameStatistics->TotalBattles = totalBattles;
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

void BattleRoomRig::GiveBattleSettings() {
    auto settings = NewGameSettings();
    for (auto& variant : *settings->BattleVariants->Variants) {
        SharedLogic::GameSettingsModels::LocationWithProbability location;
        location.Code = Location;
        location.Probability = 1;
        variant->AvailableLocations.emplace().emplace_back(location);
    }
    SharedLogic::Battle::BattleLocationSettings open;
    open.Code = Location;
    open.AvailableOnStart = true;
    settings->BattleLocations.Emplace().Locations.emplace().emplace_back(open);
    client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
}

bool BattleRoomRig::LoadModel() {
    auto load = client->Application().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    return FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
}

} // namespace Halvrek::Client::Testing
