#pragma once
// What the client does when an exchange with the meta server goes wrong: every HTTP API answer is
// turned into a ServerCommunicationResult; a failure shows the connection-error dialog and then
// restarts the client softly; an absence of more than a minute restarts without a dialog. At most one
// dialog stands at a time. Main thread only.
#include <cstdint>
#include <optional>

#include "client/connection/ConnectionServices.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/ConnectionTypes.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Network {

class ConnectionDirector final : public Client::IConnectionDirector {
public:
    static constexpr int32_t CheckGameRestartPeriod = 100;

    // Subscribes to the backend's results, to the "OnApplicationFocus" value signal and to
    // OnAdsStatusChangeSignal (both must be declared); fires GameConnectionErrorSignal.
    ConnectionDirector(Tasks::FrameLoop& loop, Signals::SignalHub& signalBus, IBackendChecks& backendDirector,
                       IConnectionErrorDialog& topUIConductor, ConnectionStatusInfoCollector& infoCollector,
                       IGameRestarter& gameRestartDirector, SharedLogic::Hub::IClientLog& log);
    ~ConnectionDirector() override;
    ConnectionDirector(const ConnectionDirector&) = delete;
    ConnectionDirector& operator=(const ConnectionDirector&) = delete;

    // The result of one answer, without side effects but the log line.
    [[nodiscard]] ServerCommunicationResult Validate(const ServerResponse& response);
    Tasks::Task<ServerCommunicationResult> ValidateResult(ServerResponse response);

    // The server probe's result first, then the version probe's; Ok when both are.
    Tasks::Task<ServerCommunicationResult> CheckAllConnections() override;
    Tasks::Task<ServerCommunicationResult> CheckServerAvailability();
    Tasks::Task<ServerCommunicationResult> CheckVersionCompatibility();
    Tasks::Task<ServerCommunicationResult> CheckInternetAvailability();

    // Fire and forget: nothing while a dialog is open or a restart runs; otherwise
    // GameConnectionErrorSignal, the dialog, then the soft restart.
    void RestartGameAfterError(ServerCommunicationResult result) override;
    void RestartGameAfterModelDesync();
    void RestartGame();
    Tasks::Task<void> WaitForGameRestart() override;

    void OnApplicationFocusChanged(bool isFocus);
    void OnAdsStatusChanged(const OnAdsStatusChangeSignal& signal) { adsStatus_ = signal.IsShow; }

    static Wire::TimeSpan DelayForRestartGame() { return Wire::TimeSpan::FromMinutes(1); }

private:
    Tasks::Task<void> DialogRestart(ServerCommunicationResult result);
    Tasks::Task<void> CheckWebResponseError(ServerResponse response);

    Tasks::FrameLoop& loop_;
    Signals::SignalHub& signalBus_;
    IBackendChecks& backendDirector_;
    IConnectionErrorDialog& topUIConductor_;
    ConnectionStatusInfoCollector& infoCollector_;
    IGameRestarter& gameRestartDirector_;
    SharedLogic::Hub::IClientLog& log_;
    bool dialogRestartRunning_ = false;
    // When the game last went to the background; none before it first has (a window's first focus is no return).
    std::optional<Wire::DateTime> timeOnHideGame_;
    bool adsStatus_ = false;
    int resultHandler_ = 0;
    Signals::SignalSubscription focusSubscription_;
    Signals::SignalSubscription adsSubscription_;
};

}  // namespace Halvrek::Client::Network
