#pragma once
// What the client data migrations ask of other services. They resolve these from the dependency
// container they run with; the services that implement them are bound under these interfaces.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/util/ShellServices.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

// The HTTP request layer towards the meta server's API.
class IWebRequestLayer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    virtual ~IWebRequestLayer() = default;
    // A GET of the path relative to the API; completes when the answer (success or failure) is in.
    virtual Tasks::Task<void> Get(std::string relativePath, Headers headers) = 0;
};

// The compensation for a server-side data wipe.
class IRewardForDataWipeController {
public:
    virtual ~IRewardForDataWipeController() = default;
    virtual void SetNeedIssueReward() = 0;
    // The controller keeps at least its minimum (150).
    virtual void SetTrophies(int32_t trophies) = 0;
};

// The stored user info.
class IUserInfoDirector {
public:
    virtual ~IUserInfoDirector() = default;
    // The client version the stored user info recorded before this run; the running version for a
    // player without stored user info.
    [[nodiscard]] virtual std::string OldVersion() const = 0;
};

// The start scene's way out of a failed migration: the scene flow and the information dialog.
class IMigrationSceneFlow {
public:
    virtual ~IMigrationSceneFlow() = default;
    // Loads the start scene again at once, without the soft restart.
    virtual void LoadStartScene() = 0;
    virtual void ShowMigrationError(const std::string& message) = 0;
};

} // namespace Halvrek::Client
