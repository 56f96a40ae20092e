#pragma once
// The player's public profile (name and avatar id): loaded from the web API at start, uploaded after
// the player changes it.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::Client::Services {

// The user-info service's part the profile uses.
class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    [[nodiscard]] virtual std::string UserId() const = 0;
    virtual void UpdateNickname(const std::string& name) = 0;
};

// The web API's profile calls (the backend director's).
class IPlayerDataBackend {
public:
    virtual ~IPlayerDataBackend() = default;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    // None when the request brought no user data.
    virtual Tasks::Task<std::optional<SharedLogic::Messages::UserData>> GetPlayerData() = 0;
    // The response's text, none without a response.
    virtual Tasks::Task<std::optional<std::string>> PostPlayerData(SharedLogic::Messages::SharedPlayerData snapshot) = 0;
};

class PlayerData {
public:
    PlayerData(IUserInfo& userInfo, Signals::SignalHub& signalBus, IPlayerDataBackend& backendDirector);

    std::string Name;
    int32_t IdAvatar = 0;

    [[nodiscard]] std::string GetUserId() const { return userInfo_.UserId(); }
    Tasks::Task<std::optional<SharedLogic::Messages::UserData>> RequestPlayerDataUpdate();
    void UpdateData(const SharedLogic::Messages::UserData& userData);
    [[nodiscard]] SharedLogic::Messages::SharedPlayerData GetPlayerDataSnapshot() const;
    // Fire and forget; nothing while not signed in.
    void UploadPlayerDataSnapshot();
    void UpdateName(const std::string& name);
    void ChangeName(const std::string& name);
    void UpdateIdAvatar(int32_t id) { IdAvatar = id; }
    void ChangeIdAvatar(int32_t id);

private:
    Tasks::Task<void> Upload(SharedLogic::Messages::SharedPlayerData snapshot);

    IUserInfo& userInfo_;
    Signals::SignalHub& signalBus_;
    IPlayerDataBackend& backendDirector_;
    std::vector<Tasks::Task<void>> uploads_;  // kept until they finish
};

}  // namespace Halvrek::Client::Services
