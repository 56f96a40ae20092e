/*
 * Carries the profile and leaderboard ports over to the backend, hub and user info objects, which
 * the adapters point to without owning. Backend answers are awaited here and reshaped into
 * optionals; leaderboard calls return the hub's task as it is.
 */
#include "client/app/composition/ProfileAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/web/BackendDirector.h"

namespace Halvrek::Client {

std::string ProfileUserInfo::UserId() const { return info_->UserId(); }

void ProfileUserInfo::UpdateNickname(const std::string& name) { info_->UpdateNickname(name); }

bool ProfileBackend::IsAuthenticated() const { return backend_->IsAuthenticated(); }

Tasks::Task<std::optional<SharedLogic::Messages::UserData>> ProfileBackend::GetPlayerData() {
    auto data = co_await backend_->GetPlayerData();
    // An empty answer becomes nullopt, since dereferencing it below would be invalid.
    if (!data) co_return std::nullopt;
    co_return *data;
}

Tasks::Task<std::optional<std::string>> ProfileBackend::PostPlayerData(SharedLogic::Messages::SharedPlayerData snapshot) {
    auto response = co_await backend_->PostPlayerData(std::move(snapshot));
    if (!response) co_return std::nullopt;
    // Only the message is passed on. An empty message is still a value, distinct from the nullopt
    // that means no response.
    co_return response->Message();
}

// Awaiting the inner task, instead of returning it, drops any value it yields.
Tasks::Task<void> StartScenePlayerData::RequestPlayerDataUpdate() { co_await data_->RequestPlayerDataUpdate(); }

Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LeaderboardHub::LoadLeaderboards(Text region) {
    // No coroutine is needed, as the result is passed on unchanged.
    return hubs_->LoadLeaderboards(std::move(region));
}

Tasks::Task<bool> LeaderboardHub::AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry) {
    return hubs_->AddLeaderboardEntry(std::move(entry));
}

Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LeaderboardHub::LoadRemotePlayerProfile(Text userId) {
    return hubs_->LoadRemotePlayerProfile(std::move(userId));
}

std::optional<std::string> LeaderboardPlayer::UserId() const { return backend_->GetPlayerId(); }

} // namespace Halvrek::Client
