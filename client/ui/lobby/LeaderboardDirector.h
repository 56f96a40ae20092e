#pragma once
// Loads the leaderboards of the player's region and other players' profiles, and sends the player's
// own row after every change that moves them on the board. Keeps nothing between calls.
#include <memory>
#include <optional>
#include <string>

#include "client/services/MetaModelHolder.h"
#include "client/services/TrophyRoadSystem.h"
#include "platform/engine/Devices.h"
#include "platform/tasks/Task.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Client::Leaderboard {

// The hub calls (a failure gives none or false and is logged there).
class ILeaderboardHub {
public:
    virtual ~ILeaderboardHub() = default;
    using Text = std::optional<std::string>;
    virtual Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards(Text region) = 0;
    virtual Tasks::Task<bool> AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry) = 0;
    virtual Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text userId) = 0;
};

// The player as the row shows them: the signed-in user id and the profile's name and avatar.
class ILeaderboardPlayer {
public:
    virtual ~ILeaderboardPlayer() = default;
    [[nodiscard]] virtual std::optional<std::string> UserId() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int32_t IdAvatar() const = 0;
};

class LeaderboardDirector final : public Services::ILeaderboardResults {
public:
    LeaderboardDirector(std::shared_ptr<ILeaderboardHub> hubsDirector, IMetaModelHolder& metaModelDirector,
                        std::shared_ptr<ILeaderboardPlayer> playerData, const Engine::DeviceInfo& device);

    Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards();
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadPlayerData(std::string userId);
    [[nodiscard]] SharedLogic::Messages::LeaderboardEntry GetMyEntry() const;
    // Starts the upload and returns at once; nothing is retried.
    void SaveResult() override;

private:
    [[nodiscard]] std::string Region() const { return device_->regionName; }
    std::shared_ptr<ILeaderboardHub> hubsDirector;
    IMetaModelHolder* metaModelDirector;
    std::shared_ptr<ILeaderboardPlayer> playerData;
    const Engine::DeviceInfo* device_;
};

} // namespace Halvrek::Client::Leaderboard
