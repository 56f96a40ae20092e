// The battle-room rig's model, settings and model load.
#include "tests/client/app/composition/support/BattleRoomRig.h"

#include "client/connection/MetaModelDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "platform/room/RoomServer.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/support/BattleRoomSettings.h"

namespace Halvrek::Client::Testing {

// The owning pointer is declared before the public reference and so is initialised first; swapping
// the two members would bind the reference through an unset pointer.
BattleRoomRig::BattleRoomRig() : roomServer_(std::make_unique<Room::RoomServer>()), roomServer(*roomServer_) {}

// Defined here because the header only forward-declares the server, and the owning pointer needs
// the full type to destroy it.
BattleRoomRig::~BattleRoomRig() = default;

void BattleRoomRig::ServeVeteranModel(int32_t totalBattles) { hub.SetModelBytes(VeteranModelBytes(*NewGameSettings(), totalBattles)); }

void BattleRoomRig::ServeOwnedCards(const std::vector<std::pair<std::string, int32_t>>& cards) {
    hub.SetModelBytes(OwnedCardsModelBytes(*NewGameSettings(), cards));
}

// The application scope must already exist, since the settings go straight into its provider.
void BattleRoomRig::GiveBattleSettings() {
    auto settings = NewGameSettings();
    AddOpenBattleLocation(*settings, Location);
    client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
}

bool BattleRoomRig::LoadModel() {
    auto load = client->Application().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    // The result is read only once the load has completed; running out of frames gives false
    // without touching it.
    return FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
}

} // namespace Halvrek::Client::Testing
