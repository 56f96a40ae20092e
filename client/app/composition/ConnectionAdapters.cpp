/*
 * Forwards the connection services' calls to the API client, the scene and restart directors and
 * the session, and turns web responses into ServerResponse values. Probes and the request-result
 * subscription share one translation, so both report an outcome alike.
 */
#include "client/app/composition/ConnectionAdapters.h"

#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/util/Logger.h"
#include "client/web/BackendDirector.h"
#include "wire/messages/account/AuthData.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

// The transfer outcomes and the director's outcomes are the same list in the same order.
Network::ServerResponse ToServerResponse(const Network::IWebResponse& response) {
    Network::ServerResponse out;
    // The cast goes by number: outcome 2 of the transfer becomes outcome 2 here, so a value
    // inserted in one list must be inserted in the other.
    out.outcome = static_cast<Network::ServerResponse::Outcome>(static_cast<int32_t>(response.Result()));
    out.statusCode = response.ResponseCode();
    out.error = response.Error().value_or("");
    return out;
}

Network::ServerResponse ToServerResponse(const std::shared_ptr<Network::IWebResponse>& response) {
    // A probe that yields no response object counts as a connection error, with the other fields
    // left at their defaults.
    if (response) return ToServerResponse(*response);
    Network::ServerResponse out;
    out.outcome = Network::ServerResponse::Outcome::ConnectionError;
    return out;
}

} // namespace

void ShellClientLog::Write(SharedLogic::Hub::LogChannel channel, std::string_view line) {
    if (channel == SharedLogic::Hub::LogChannel::Error) Logger::LogError(line);
    else Logger::Log(line);
}

Tasks::Task<Network::ServerResponse> BackendChecks::CheckServerAvailability() {
    auto response = co_await backend_->CheckServerAvailability();
    co_return ToServerResponse(response);
}

Tasks::Task<Network::ServerResponse> BackendChecks::CheckVersionCompatibility() {
    auto response = co_await backend_->CheckVersionCompatibility();
    co_return ToServerResponse(response);
}

Tasks::Task<bool> BackendChecks::CheckConnection() { return backend_->CheckConnection(); }

// The id comes from the API client and is the one to pass to RemoveRequestResultArrived. The
// handler gets a translated value, not the web response.
int BackendChecks::AddRequestResultArrived(ResultHandler handler) {
    return backend_->SubscribeRequestResult(
        [handler = std::move(handler)](const Network::IWebResponse& response) { handler(ToServerResponse(response)); });
}

void BackendChecks::RemoveRequestResultArrived(int id) { backend_->UnsubscribeRequestResult(id); }

void GameRestarter::RestartGame() { restart_->RestartGame(); }

bool GameRestarter::IsProceedRestart() const { return restart_->IsProceedRestart(); }

std::string SessionTokens::AccessToken() {
    // Both the session data and its token may be absent; either case gives an empty string.
    const auto& data = session_->Data();
    return data && data->accessToken ? *data->accessToken : std::string{};
}

Tasks::Task<void> SessionTokens::RefreshToken() { return backend_->RefreshToken(); }

bool SceneState::IsBattleSceneLoaded() const { return scenes_->IsBattleSceneLoaded(); }

} // namespace Halvrek::Client
