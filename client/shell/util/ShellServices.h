#pragma once
// Services of other subsystems that several shell services reach: the sign-in service and the player
// data. Each is seen through the few operations the shell calls; the owning subsystem implements them.
#include <string>

#include "platform/tasks/Task.h"

namespace Halvrek::Client {

class IAuthDirector {
public:
    virtual ~IAuthDirector() = default;
    // Completes only after a successful sign-in (each failure is shown and tried again).
    virtual Tasks::Task<void> LoginProcess() = 0;
    // Authenticates the guest identity and stores the account data; a failed exchange fails the task.
    virtual Tasks::Task<void> GetGuestAuthenticationAccessToken() = 0;
    // Signs in again with the service used last; the migrations look only at a raised failure.
    virtual Tasks::Task<bool> TryLoginWithLastAuthService() = 0;
    // The guest identity. It works as a credential: never shown, never logged.
    [[nodiscard]] virtual std::string GetGuestId() = 0;
};

class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    // The server's user id of the signed-in player.
    [[nodiscard]] virtual std::string GetUserId() = 0;
    virtual Tasks::Task<void> RequestPlayerDataUpdate() = 0;
    // Fire and forget.
    virtual void UploadPlayerDataSnapshot() = 0;
};

} // namespace Halvrek::Client
