#pragma once
// What the connection services use of the services around them, kept to the operations they call:
// the top layer's connection-error dialog, the HTTP API's probes, the soft restart, the access token,
// the scene state and the platform's background tasks.
#include <cstdint>
#include <functional>
#include <string>

#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Network {

// How an HTTP API exchange ended, and what the server answered.
struct ServerResponse {
    enum class Outcome : int32_t { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };
    Outcome outcome = Outcome::InProgress;
    int64_t statusCode = 0;
    std::string error;
};

class IConnectionErrorDialog {
public:
    virtual ~IConnectionErrorDialog() = default;
    // True while an information modal stands on the top layer.
    [[nodiscard]] virtual bool IsConnectionErrorModelOpen() = 0;
    // Completes when the player closes the dialog.
    virtual Tasks::Task<void> ShowConnectionErrorModal(ServerCommunicationResult result) = 0;
};

class IBackendChecks {
public:
    virtual ~IBackendChecks() = default;
    virtual Tasks::Task<ServerResponse> CheckServerAvailability() = 0;
    virtual Tasks::Task<ServerResponse> CheckVersionCompatibility() = 0;
    virtual Tasks::Task<bool> CheckConnection() = 0;
    // Every finished API call except the token refresh raises it with its response.
    using ResultHandler = std::function<void(const ServerResponse&)>;
    virtual int AddRequestResultArrived(ResultHandler handler) = 0;
    virtual void RemoveRequestResultArrived(int id) = 0;
};

class IGameRestarter {
public:
    virtual ~IGameRestarter() = default;
    virtual void RestartGame() = 0;
    [[nodiscard]] virtual bool IsProceedRestart() const = 0;
};

class IAccessTokenSource {
public:
    virtual ~IAccessTokenSource() = default;
    // A credential: never logged.
    [[nodiscard]] virtual std::string AccessToken() = 0;
    virtual Tasks::Task<void> RefreshToken() = 0;
};

class IBattleSceneState {
public:
    virtual ~IBattleSceneState() = default;
    [[nodiscard]] virtual bool IsBattleSceneLoaded() const = 0;
};

// The platform's background tasks, run while the application is out of focus.
class IBackgroundTaskService {
public:
    virtual ~IBackgroundTaskService() = default;
    using Callback = std::function<void(int32_t taskId)>;
    // The task's id.
    virtual int32_t StartTask(int32_t delayMs, Callback invoke, Callback expired) = 0;
    virtual void StopTask(int32_t taskId) = 0;
};

}  // namespace Halvrek::Client::Network
