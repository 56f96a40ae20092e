// The battle-room rig's model and settings: here so that the model and settings headers are compiled once.
#include "tests/client/shell/composition/support/BattleRoomRig.h"

#include "DefaultBattle.h"
#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/ClientSettingsJson.h"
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

ClientComposition::Configuration BattleRoomRig::BattleConfiguration() {
    ClientComposition::Configuration c = Configuration();
    c.settings.roomService->host = "127.0.0.1";
    c.settings.roomService->port = roomServer.Port();
    std::string error;
    c.battleContent = LoadDefaultBattleContent(error);
    // The references every battle keeps: the built-in battle's against the computer.
    *c.settings.runtimeConfig = App::DefaultBattle::VsComputerConfig(Systems::BattleMode::WinPoints);
    EXPECT_TRUE(c.battleContent) << error;
    return c;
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
