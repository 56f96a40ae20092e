// The battle-room rig's model, settings and model load.
#include "tests/client/shell/composition/support/BattleRoomRig.h"

#include "client/connection/MetaModelDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "tests/client/shell/composition/support/BattleRoomSettings.h"

namespace Halvrek::Client::Testing {

// This sets the bytes that the hub will answer with; the client sees them at a later model load,
// so call it before LoadModel.
void BattleRoomRig::ServeVeteranModel(int32_t totalBattles) { hub.SetModelBytes(VeteranModelBytes(*NewGameSettings(), totalBattles)); }

void BattleRoomRig::GiveBattleSettings() {
    auto settings = NewGameSettings();
    AddOpenBattleLocation(*settings, Location);
    client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
}

// Runs frames until the load completes. The && reads the result after completion and not before,
// so false means either that the wait ended without completion or that the load itself reported
// failure.
bool BattleRoomRig::LoadModel() {
    auto load = client->Application().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    return FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
}

} // namespace Halvrek::Client::Testing
