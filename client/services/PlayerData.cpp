/*
 * Holds the player's name and avatar id, fills them from the backend's answer and sends them back
 * as a snapshot. A load runs from RequestPlayerDataUpdate into UpdateData, which announces the
 * result with PlayerDataUpdatedSignal. ChangeName and ChangeIdAvatar set the field first, then
 * fire an analytic event and start an upload, because the snapshot reads the fields as they are at
 * that moment.
 */
#include "client/services/PlayerData.h"

#include <fmt/format.h>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Services {

PlayerData::PlayerData(IUserInfo& userInfo, Signals::SignalHub& signalBus, IPlayerDataBackend& backendDirector)
    : userInfo_(userInfo), signalBus_(signalBus), backendDirector_(backendDirector) {}

Tasks::Task<std::optional<SharedLogic::Messages::UserData>> PlayerData::RequestPlayerDataUpdate() {
    auto userData = co_await backendDirector_.GetPlayerData();
    if (userData) {
        const std::string name =
            userData->playerData.HasValue() ? userData->playerData->Name.value_or("") : std::string();
        Logger::Log("Player data loaded " + name);
        UpdateData(*userData);
    }
    co_return userData;
}

void PlayerData::UpdateData(const SharedLogic::Messages::UserData& userData) {
    // An answer without a profile leaves the current name and avatar, yet the signal below still
    // fires. A profile without a name sets an empty one.
    if (userData.playerData.HasValue()) {
        Name = userData.playerData->Name.value_or("");
        IdAvatar = userData.playerData->IdAvatar;
    }
    Logger::Log(fmt::format("Loaded user: {0} {1} {2}", GetUserId(), Name, IdAvatar));
    signalBus_.Fire(PlayerDataUpdatedSignal{userData});
}

SharedLogic::Messages::SharedPlayerData PlayerData::GetPlayerDataSnapshot() const {
    SharedLogic::Messages::SharedPlayerData snapshot;
    snapshot.Name = Name;
    snapshot.IdAvatar = IdAvatar;
    return snapshot;
}

Tasks::Task<void> PlayerData::Upload(SharedLogic::Messages::SharedPlayerData snapshot) {
    const auto response = co_await backendDirector_.PostPlayerData(std::move(snapshot));
    Logger::Log("PlayerData upload result: " + response.value_or(""));
}

void PlayerData::UploadPlayerDataSnapshot() {
    // A change made while signed out stays local: it is not queued for a later upload.
    if (!backendDirector_.IsAuthenticated()) return;
    // Finished tasks are dropped only here, when the next upload starts; those still running stay
    // owned by the list.
    std::erase_if(uploads_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
    // The snapshot is a copy, so later edits do not alter an upload under way.
    uploads_.push_back(Upload(GetPlayerDataSnapshot()));
}

void PlayerData::UpdateName(const std::string& name) {
    Name = name;
    userInfo_.UpdateNickname(name);
}

void PlayerData::ChangeName(const std::string& name) {
    UpdateName(name);
    signalBus_.Fire(AnalyticSignal{AnalyticEvents::NameChange, {}});
    UploadPlayerDataSnapshot();
}

void PlayerData::ChangeIdAvatar(int32_t id) {
    IdAvatar = id;
    signalBus_.Fire(AnalyticSignal{AnalyticEvents::AvatarChange, {}});
    UploadPlayerDataSnapshot();
}

}  // namespace Halvrek::Client::Services
