#pragma once
// What the start scene's loading sequence asks of the services around it: sign-in, server checks and
// the connection-error handling, game settings, the meta model, player data, ads, the room director's
// rejoin, the top UI layer, the lobby warmer, the client data migrations and the settings provider.
// The sequence sees each through the few operations it calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/util/ConnectionProblem.h"
#include "client/shell/util/ShellServices.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/tasks/Task.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}

namespace Halvrek::Client {

// Not const: the settings provider takes the object over and shares its shop list with the shop asset.
using GameSettingsRef = std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings>;

[[nodiscard]] const char* ToString(ServerCommunicationResult result);

// An argument-less notification whose handlers can be added and removed.
class ServiceEvent {
public:
    int Add(std::function<void()> handler) {
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Remove(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    void Raise() {
        auto handlers = handlers_;
        for (auto& [id, handler] : handlers) handler();
    }
    [[nodiscard]] size_t HandlerCount() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_ = 1;
};

class IConnectionDirector {
public:
    virtual ~IConnectionDirector() = default;
    // The server-availability and version checks; a failure has already started the dialog and the restart.
    virtual Tasks::Task<ServerCommunicationResult> CheckAllConnections() = 0;
    // Completes once no soft restart is in progress.
    virtual Tasks::Task<void> WaitForGameRestart() = 0;
    // The connection-error dialog for the result, then the soft restart.
    virtual void RestartGameAfterError(ServerCommunicationResult result) = 0;
};

class IConnectionStatusInfoCollector {
public:
    virtual ~IConnectionStatusInfoCollector() = default;
    virtual void SendProblemInfo(ConnectionProblem problem, ServerCommunicationResult result) = 0;
};

class IBackendDirector {
public:
    virtual ~IBackendDirector() = default;
    // The server's game settings, none when the request failed.
    virtual Tasks::Task<GameSettingsRef> GetGameSettings() = 0;
};

class IMetaModelDirector {
public:
    virtual ~IMetaModelDirector() = default;
    // False when the model could not be loaded (the problem is reported and the restart started).
    virtual Tasks::Task<bool> LoadMetaModel() = 0;
};

class IAdsDirector {
public:
    virtual ~IAdsDirector() = default;
    virtual void SetUserId(const std::string& userId) = 0;
};

class IRoomDirector {
public:
    virtual ~IRoomDirector() = default;
    // Valid saved reconnection data exist.
    [[nodiscard]] virtual bool HaveActiveGame() = 0;
    // Starts rejoining the saved battle room; false when the saved data are not valid.
    virtual bool TryHardReconnect() = 0;
    virtual ServiceEvent& OnJoinedRoomEvent() = 0;
    virtual ServiceEvent& OnJoinRoomFailedEvent() = 0;
};

class ITopUIConductor {
public:
    virtual ~ITopUIConductor() = default;
    virtual void CloseAllPanels() = 0;
};

class ILobbyWarmerProxy {
public:
    virtual ~ILobbyWarmerProxy() = default;
    // Lets the lobby's resource warmer warm the lobby; nothing when none has registered.
    virtual void Warm() = 0;
};

// The client data migrations: one director per run, over the start scene's container.
class IMigrationsDirector {
public:
    virtual ~IMigrationsDirector() = default;
    // Runs every migration due; a failed migration fails the task.
    virtual Tasks::Task<void> Run() = 0;
    virtual void Dispose() = 0;
};
using MigrationsDirectorFactory = std::function<std::shared_ptr<IMigrationsDirector>()>;

// The settings provider's part in the sequence.
class ISettingsProvider {
public:
    virtual ~ISettingsProvider() = default;
    virtual void SetGameSettings(GameSettingsRef settings) = 0;
    // Loads the client settings database from downloadable content.
    virtual Tasks::Task<void> LoadDatabase() = 0;
};

} // namespace Halvrek::Client
