// The room side's ports that read the meta model, the profile, the scenes and the running session.
#include "client/app/composition/RoomAdapters.h"

#include <limits>

#include "client/connection/ConnectionDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/room/BattleSessionRunner.h"
#include "client/room/RoomDirector.h"
#include "client/services/PlayerData.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/services/UserActionsCollector.h"
#include "client/app/composition/CompositionTypes.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModel.h"
#include "platform/engine/SceneManager.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "sim/rules/battle/commands/SetBattleSpeedCommand.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Turns service settings into connection settings, and answers the room side's questions about the
// player, battle variants, scenes and the running battle. Values are read from the underlying
// services at each call, not cached, so answers follow the current meta model and session. Where a
// model, variant or session may be absent, the readers fall back to zero and the commands do
// nothing. LocationsModelLink is the exception in style: it subscribes once and pushes updates to
// the locations director.
Room::AppSettings RoomServiceConnection(const RoomServiceSettings& settings, std::string appVersion) {
    Room::AppSettings app;
    app.Server = settings.host;
    // Ports 1 to 65535 are accepted; otherwise app.Port keeps its default. Without the upper
    // bound, 65536 would wrap to 0 in the cast.
    if (settings.port > 0 && settings.port <= std::numeric_limits<uint16_t>::max()) app.Port = static_cast<uint16_t>(settings.port);
    app.AppVersion = std::move(appVersion);
    return app;
}

// ---- the local player ---------------------------------------------------------------------------

bool RoomPlayerProfile::HaveAuthData() const { return !userInfo_->UserId().empty(); }
// HaveAuthData tests this same string, so an empty id means there is no auth data.
std::string RoomPlayerProfile::UserId() const { return userInfo_->UserId(); }
std::string RoomPlayerProfile::Name() const { return profile_->Name; }
int32_t RoomPlayerProfile::IdAvatar() const { return profile_->IdAvatar; }

// Before the first model the player has no trophies, experience or battles.
int32_t RoomPlayerProfile::Trophies() const { return models_->CurrentMetaModel() ? trophyRoad_->Trophies() : 0; }

int32_t RoomPlayerProfile::Experience() const {
    const auto* model = models_->CurrentMetaModel();
    // The model, its progression and the experience part can each be absent on their own, so each
    // is checked before the points are read.
    if (!model || !model->gameProgression || !model->gameProgression->ExperienceModel) return 0;
    return model->gameProgression->ExperienceModel->points;
}

int32_t RoomPlayerProfile::TotalBattles() const {
    const auto* model = models_->CurrentMetaModel();
    // A model without statistics counts as zero battles, just like having no model.
    return model && model->gameStatistics ? model->gameStatistics->TotalBattles : 0;
}

// ---- variants and scenes ------------------------------------------------------------------------

Systems::BattleMode BattleVariantsChoice::CurrentSimulationBattleMode() const { return variants_->CurrentSimulationBattleMode(); }
// The stored default is converted by its number, so it has to match the numbering of
// Systems::BattleMode.
Systems::BattleMode BattleVariantsChoice::DefaultBattleMode() const {
    return static_cast<Systems::BattleMode>(variants_->DefaultBattleMode);
}
int32_t BattleVariantsChoice::CurrentBotStrength() const {
    const Services::BattleVariant* variant = variants_->CurrentVariant();
    // With no current variant the strength is 0, the same value a variant of strength 0 would
    // give.
    return variant ? variant->BotStrength() : 0;
}

bool BattleScenes::IsBattleSceneLoaded() const { return director_->IsBattleSceneLoaded(); }
// The name comes from the engine's scene manager, while loading and the loaded check go through
// the director.
std::string BattleScenes::ActiveSceneName() const { return scenes_->GetActiveScene().name(); }
// The director's task is returned without waiting, so the scene is ready only once the caller has
// awaited it.
Tasks::Task<void> BattleScenes::LoadBattleSceneAsync(std::string locationCode) {
    return director_->LoadBattleSceneAsync(std::move(locationCode));
}
void BattleScenes::LoadStartScene() { director_->LoadStartScene(); }

// ---- locations ----------------------------------------------------------------------------------

LocationsModelLink::LocationsModelLink(LocationsDirector& locations, IMetaModelHolder& models, Signals::SignalHub& hub) {
    // The callbacks outlive this constructor, so they capture a copied pointer; the director must
    // stay alive as long as they can fire.
    LocationsDirector* director = &locations;
    updated_ = models.SubscribeMetaModelUpdated([director](SharedLogic::MetaModels::MetaModel& model) { director->OnMetaModelUpdated(model); });
    restarted_ = hub.Subscribe<GameRestartedSignal>([director] { director->OnGameRestarted(); });
    // A model that is already present is applied at once, so the locations need not wait for the
    // next update. Without one, nothing happens here and the first update does the work.
    if (auto* model = models.CurrentMetaModel()) director->OnMetaModelUpdated(*model);
}

// ---- game entry ---------------------------------------------------------------------------------

Tasks::Task<ServerCommunicationResult> GameEntryServices::CheckServerAvailability() {
    return connection_->CheckServerAvailability();
}

std::optional<std::string> GameEntryServices::TryGetNeedPlayOnNewLocation() const {
    std::string code;
    // The boolean alone decides: true with an empty code still gives an optional that holds a
    // value, so callers should not treat the two as the same.
    if (!actions_->TryGetNeedPlayOnNewLocation(code)) return std::nullopt;
    return code;
}

int32_t GameEntryServices::TotalBattles() const {
    const auto* model = models_->CurrentMetaModel();
    return model && model->gameStatistics ? model->gameStatistics->TotalBattles : 0;
}

// ---- auto battle --------------------------------------------------------------------------------

GameType AutoBattleServices::CurrentGameType() const { return game_->CurrentGameType; }
std::string AutoBattleServices::CurrentBattleRequestGuid() const { return room_->CurrentBattleRequestGuid.ToString(); }

// Outside a running battle there is no session to take the command: it is dropped.
void AutoBattleServices::SendActivateArmyBotControlCommand(bool status) {
    // The session is fetched anew for each command, since a stored pointer could outlast its
    // battle.
    SimKit::SimulationSession* session = runner_->Session();
    if (!session) return;
    auto command = std::make_unique<Commands::ActivateArmyBotControlCommand>();
    command->Status = status;
    // Ownership of the command passes to the session, so its fields must be set before this call.
    session->SendCommand(std::move(command));
}

void AutoBattleServices::SendSetBattleSpeedCommand(int32_t speed) {
    SimKit::SimulationSession* session = runner_->Session();
    // As with bot control, a speed change outside a battle is dropped, not queued for the next
    // one.
    if (!session) return;
    auto command = std::make_unique<Commands::SetBattleSpeedCommand>();
    // The number is converted without a range check, so the caller must pass a value that
    // BattleSpeed defines.
    command->Speed = static_cast<Systems::BattleSpeed>(speed);
    session->SendCommand(std::move(command));
}

}  // namespace Halvrek::Client
