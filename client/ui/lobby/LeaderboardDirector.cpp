/*
 * Passes leaderboard and profile requests to the hub and builds the player's own row for upload.
 * Board loading and the row take the region from the same device setting, so the player is listed
 * on the board they see. Failures come back as the hub's empty results.
 */
#include "client/ui/lobby/LeaderboardDirector.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Leaderboard {

LeaderboardDirector::LeaderboardDirector(std::shared_ptr<ILeaderboardHub> hubsDirector, IMetaModelHolder& metaModelDirector,
                                         std::shared_ptr<ILeaderboardPlayer> playerData, const Engine::DeviceInfo& device)
    : hubsDirector(std::move(hubsDirector)), metaModelDirector(&metaModelDirector), playerData(std::move(playerData)), device_(&device) {}

Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LeaderboardDirector::LoadLeaderboards() {
    co_return co_await hubsDirector->LoadLeaderboards(Region());
}

Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LeaderboardDirector::LoadPlayerData(std::string userId) {
    co_return co_await hubsDirector->LoadRemotePlayerProfile(std::move(userId));
}

// Built afresh from the profile and the current meta model. Without a model, progression or trophy
// model, the affected numbers keep the entry's defaults while the identity fields are still
// filled.
SharedLogic::Messages::LeaderboardEntry LeaderboardDirector::GetMyEntry() const {
    SharedLogic::Messages::LeaderboardEntry entry;
    entry.userId = playerData->UserId();
    entry.region = Region();
    entry.nickname = playerData->Name();
    entry.avatar = std::to_string(playerData->IdAvatar());
    if (const auto* model = metaModelDirector->CurrentMetaModel(); model && model->gameProgression) {
        const auto& progression = *model->gameProgression;
        if (progression.TrophyRoadModel && progression.TrophyRoadModel->Trophies) entry.trophyPoints = progression.TrophyRoadModel->Trophies->Value;
        if (progression.ExperienceModel) entry.experience = progression.ExperienceModel->points;
    }
    return entry;
}

void LeaderboardDirector::SaveResult() {
    // The lambda captures nothing: hub and entry are parameters, which live in the coroutine's
    // frame, whereas captures would die with the temporary closure.
    [](std::shared_ptr<ILeaderboardHub> hub, SharedLogic::Messages::LeaderboardEntry entry) -> Tasks::Task<void> {
        (void)co_await hub->AddLeaderboardEntry(std::move(entry));
    }(hubsDirector, GetMyEntry()).Forget();
}

} // namespace Halvrek::Client::Leaderboard
