#pragma once
// The connection services' narrow views of the shell and the HTTP API client: their log lines go to
// the shell's logger, their probes to the API client, their restarts to the soft restart.
#include <string_view>

#include "client/connection/ConnectionServices.h"
#include "client/hub/ClientLog.h"
#include "client/web/WebApiConfig.h"

namespace Halvrek::Client {

namespace Network {
class BackendDirector;
}
class GameRestartDirector;
class ScenesDirector;

// The connection services never write a credential into a line (their own rule), so every channel
// may go to the shell's log as it is.
class ShellClientLog final : public SharedLogic::Hub::IClientLog {
public:
    void Write(SharedLogic::Hub::LogChannel channel, std::string_view line) override;
};

// The connection director's probes over the HTTP API client, each answer in the director's terms.
class BackendChecks final : public Network::IBackendChecks {
public:
    explicit BackendChecks(Network::BackendDirector& backend) : backend_(&backend) {}
    Tasks::Task<Network::ServerResponse> CheckServerAvailability() override;
    Tasks::Task<Network::ServerResponse> CheckVersionCompatibility() override;
    Tasks::Task<bool> CheckConnection() override;
    int AddRequestResultArrived(ResultHandler handler) override;
    void RemoveRequestResultArrived(int id) override;

private:
    Network::BackendDirector* backend_;
};

class GameRestarter final : public Network::IGameRestarter {
public:
    explicit GameRestarter(GameRestartDirector& restart) : restart_(&restart) {}
    void RestartGame() override;
    [[nodiscard]] bool IsProceedRestart() const override;

private:
    GameRestartDirector* restart_;
};

// The hub's credential: the access token of the signed-in session, renewed through the HTTP API.
class SessionTokens final : public Network::IAccessTokenSource {
public:
    SessionTokens(::Halvrek::Network::WebRequests::AuthSession& session, Network::BackendDirector& backend)
        : session_(&session), backend_(&backend) {}
    [[nodiscard]] std::string AccessToken() override;
    Tasks::Task<void> RefreshToken() override;

private:
    ::Halvrek::Network::WebRequests::AuthSession* session_;
    Network::BackendDirector* backend_;
};

class SceneState final : public Network::IBattleSceneState {
public:
    explicit SceneState(ScenesDirector& scenes) : scenes_(&scenes) {}
    [[nodiscard]] bool IsBattleSceneLoaded() const override;

private:
    ScenesDirector* scenes_;
};


} // namespace Halvrek::Client
