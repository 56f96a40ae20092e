/*
 * Turns failed server responses, and long absences from the game, into a restart, in most cases
 * after an error dialog. Responses arrive through the backend's event, are classified by Validate,
 * and a result other than Ok is reported and shown before the restart. Other code can ask for the
 * same dialog and restart through RestartGameAfterError, or run the connection checks, which only
 * return a result. The focus handler compares the times of hiding and returning and restarts
 * without a dialog.
 */
#include "client/connection/ConnectionDirector.h"

#include <fmt/format.h>

#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client::Network {

using SharedLogic::Hub::LogChannel;
using Outcome = ServerResponse::Outcome;

ConnectionDirector::ConnectionDirector(Tasks::FrameLoop& loop, Signals::SignalHub& signalBus,
                                       IBackendChecks& backendDirector, IConnectionErrorDialog& topUIConductor,
                                       ConnectionStatusInfoCollector& infoCollector,
                                       IGameRestarter& gameRestartDirector, SharedLogic::Hub::IClientLog& log)
    : loop_(loop),
      signalBus_(signalBus),
      backendDirector_(backendDirector),
      topUIConductor_(topUIConductor),
      infoCollector_(infoCollector),
      gameRestartDirector_(gameRestartDirector),
      log_(log) {
    // The callback captures this, so the handler is kept for the destructor to remove. Forget lets
    // the check run on without anyone awaiting it.
    resultHandler_ = backendDirector_.AddRequestResultArrived(
        [this](const ServerResponse& response) { CheckWebResponseError(response).Forget(); });
    focusSubscription_ = signalBus_.SubscribeId<bool>(
        "OnApplicationFocus", [this](const bool& isFocus) { OnApplicationFocusChanged(isFocus); });
    adsSubscription_ = signalBus_.Subscribe<OnAdsStatusChangeSignal>(
        std::function<void(const OnAdsStatusChangeSignal&)>(
            [this](const OnAdsStatusChangeSignal& s) { OnAdsStatusChanged(s); }));
}

ConnectionDirector::~ConnectionDirector() { backendDirector_.RemoveRequestResultArrived(resultHandler_); }

// The order of the tests decides the result. Success wins over any status code, and 521 has to be
// tested before the general range from 500 up, which would otherwise report it as
// ServerNotAvailable, as it does 503.
ServerCommunicationResult ConnectionDirector::Validate(const ServerResponse& response) {
    if (response.outcome == Outcome::Success) return ServerCommunicationResult::Ok;
    // The error texts are compared exactly; a differently worded one counts as a lost connection
    // only if the outcome says so.
    if (response.error == "Request timeout" || response.error == "Cannot resolve destination host" ||
        response.error == "Cannot connect to destination host" || response.outcome == Outcome::ConnectionError) {
        log_.Write(LogChannel::Network, "Server not available!");
        return ServerCommunicationResult::InternetNotAvailable;
    }
    if (response.statusCode == 521) return ServerCommunicationResult::ServerOnMaintenance;
    if (response.statusCode == 412) {
        log_.Write(LogChannel::Network, "Update required!");
        return ServerCommunicationResult::WrongVersion;
    }
    if (response.statusCode >= 500) return ServerCommunicationResult::ServerNotAvailable;
    // Remaining failures, such as a 404, are only logged and pass as Ok, so they lead to neither a
    // dialog nor a restart.
    log_.Write(LogChannel::Network, fmt::format("Code: {} Error: {}", response.statusCode, response.error));
    return ServerCommunicationResult::Ok;
}

Tasks::Task<ServerCommunicationResult> ConnectionDirector::ValidateResult(ServerResponse response) {
    co_return Validate(response);
}

Tasks::Task<ServerCommunicationResult> ConnectionDirector::CheckAllConnections() {
    // Both probes start before either is awaited.
    auto server = CheckServerAvailability();
    auto version = CheckVersionCompatibility();
    // Both results are awaited before either is judged. A server failure hides a version failure,
    // so WrongVersion is returned only when the server check was Ok.
    const auto serverResult = co_await server;
    const auto versionResult = co_await version;
    if (serverResult != ServerCommunicationResult::Ok) co_return serverResult;
    co_return versionResult;
}

Tasks::Task<ServerCommunicationResult> ConnectionDirector::CheckServerAvailability() {
    co_return Validate(co_await backendDirector_.CheckServerAvailability());
}

Tasks::Task<ServerCommunicationResult> ConnectionDirector::CheckVersionCompatibility() {
    co_return Validate(co_await backendDirector_.CheckVersionCompatibility());
}

Tasks::Task<ServerCommunicationResult> ConnectionDirector::CheckInternetAvailability() {
    // The probe gives a plain yes or no, so Validate and its logging are not involved.
    co_return (co_await backendDirector_.CheckConnection()) ? ServerCommunicationResult::Ok
                                                            : ServerCommunicationResult::InternetNotAvailable;
}

void ConnectionDirector::RestartGameAfterError(ServerCommunicationResult result) {
    // The dialog may take a while to show itself as open; until the restart it leads to has begun,
    // a further request is the same request.
    if (dialogRestartRunning_ || topUIConductor_.IsConnectionErrorModelOpen() ||
        gameRestartDirector_.IsProceedRestart())
        return;
    DialogRestart(result).Forget();
}

void ConnectionDirector::RestartGameAfterModelDesync() {
    // A desync is presented to the player as a lost connection, and the checks against a second
    // dialog apply to it too.
    RestartGameAfterError(ServerCommunicationResult::InternetNotAvailable);
}

Tasks::Task<void> ConnectionDirector::DialogRestart(ServerCommunicationResult result) {
    // Set before the first co_await, so a request that arrives while the dialog is opening is
    // already turned away.
    dialogRestartRunning_ = true;
    signalBus_.Fire(GameConnectionErrorSignal{});
    try {
        co_await topUIConductor_.ShowConnectionErrorModal(result);
    } catch (const std::exception& e) {
        // A failed dialog is logged and the restart still follows; otherwise the flag would stay
        // set and block later requests.
        log_.Write(LogChannel::Error, std::string("The connection error dialog failed: ") + e.what());
    }
    RestartGame();
    // Cleared only after the restart has been requested, so the flag covers the whole time up to
    // that call.
    dialogRestartRunning_ = false;
}

void ConnectionDirector::RestartGame() { gameRestartDirector_.RestartGame(); }

// Polls until the restart is over and returns at once if none is running. Unscaled time keeps the
// wait going while game time is slowed or stopped.
Tasks::Task<void> ConnectionDirector::WaitForGameRestart() {
    while (gameRestartDirector_.IsProceedRestart())
        co_await loop_.DelayMilliseconds(CheckGameRestartPeriod, Tasks::DelayType::UnscaledDeltaTime);
}

// The response is taken by value because the coroutine can outlive the reference its handler was
// given.
Tasks::Task<void> ConnectionDirector::CheckWebResponseError(ServerResponse response) {
    const auto result = co_await ValidateResult(std::move(response));
    if (result == ServerCommunicationResult::Ok) co_return;
    // Sent before the dialog check, so a failure that arrives while a dialog is open is still
    // reported, though it opens no second one.
    infoCollector_.SendProblemInfo(Problems::CheckConnectionFailed, result);
    if (topUIConductor_.IsConnectionErrorModelOpen()) co_return;
    co_await topUIConductor_.ShowConnectionErrorModal(result);
    RestartGame();
}

void ConnectionDirector::OnApplicationFocusChanged(bool isFocus) {
    if (!isFocus) {
        timeOnHideGame_ = loop_.UtcNow();
        return;
    }
    // Without a recorded hide time, as on a first focus event, there is nothing to compare. While
    // adsStatus_ is set, regaining focus does not lead to a restart.
    if (adsStatus_ || !timeOnHideGame_) return;
    const Wire::DateTime now = loop_.UtcNow();
    const Wire::DateTime hidden = *timeOnHideGame_;
    // One hide is judged once; another focus event without a hide in between ends at the check
    // above.
    timeOnHideGame_.reset();
    // The absence must be longer than the delay; one of exactly that length does not restart the
    // game.
    if ((now - hidden) > DelayForRestartGame()) {
        signalBus_.Fire(GameConnectionErrorSignal{});
        RestartGame();
    }
}

}  // namespace Halvrek::Client::Network
