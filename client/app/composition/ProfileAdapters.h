#pragma once
// The player's profile and leaderboard services over the HTTP API client, the hub and the user info:
// the profile's calls to the API, the start scene's view of the profile, the leaderboard's hub calls
// and the player as the leaderboard row shows them.
#include <memory>
#include <optional>
#include <string>

#include "client/services/PlayerData.h"
#include "client/shell/util/ShellServices.h"
#include "client/ui/lobby/LeaderboardDirector.h"

namespace Halvrek::Client {

namespace Network {
class BackendDirector;
class HubsDirector;
} // namespace Network
namespace Integrations::Analytics {
class UserInfoDirector;
}

// The stored user info's id and nickname.
class ProfileUserInfo final : public Services::IUserInfo {
public:
    explicit ProfileUserInfo(Integrations::Analytics::UserInfoDirector& info) : info_(&info) {}
    [[nodiscard]] std::string UserId() const override;
    void UpdateNickname(const std::string& name) override;

private:
    Integrations::Analytics::UserInfoDirector* info_;
};

class ProfileBackend final : public Services::IPlayerDataBackend {
public:
    explicit ProfileBackend(Network::BackendDirector& backend) : backend_(&backend) {}
    [[nodiscard]] bool IsAuthenticated() const override;
    Tasks::Task<std::optional<SharedLogic::Messages::UserData>> GetPlayerData() override;
    Tasks::Task<std::optional<std::string>> PostPlayerData(SharedLogic::Messages::SharedPlayerData snapshot) override;

private:
    Network::BackendDirector* backend_;
};

// The start scene asks for the profile and does not wait for what it brings.
class StartScenePlayerData final : public IPlayerData {
public:
    explicit StartScenePlayerData(Services::PlayerData& data) : data_(&data) {}
    [[nodiscard]] std::string GetUserId() override { return data_->GetUserId(); }
    Tasks::Task<void> RequestPlayerDataUpdate() override;
    void UploadPlayerDataSnapshot() override { data_->UploadPlayerDataSnapshot(); }

private:
    Services::PlayerData* data_;
};

class LeaderboardHub final : public Leaderboard::ILeaderboardHub {
public:
    explicit LeaderboardHub(Network::HubsDirector& hubs) : hubs_(&hubs) {}
    Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards(Text region) override;
    Tasks::Task<bool> AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry) override;
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text userId) override;

private:
    Network::HubsDirector* hubs_;
};

// The signed-in account's id (none before sign-in) with the profile's name and avatar.
class LeaderboardPlayer final : public Leaderboard::ILeaderboardPlayer {
public:
    LeaderboardPlayer(const Services::PlayerData& data, const Network::BackendDirector& backend) : data_(&data), backend_(&backend) {}
    [[nodiscard]] std::optional<std::string> UserId() const override;
    [[nodiscard]] std::string Name() const override { return data_->Name; }
    [[nodiscard]] int32_t IdAvatar() const override { return data_->IdAvatar; }

private:
    const Services::PlayerData* data_;
    const Network::BackendDirector* backend_;
};

} // namespace Halvrek::Client
