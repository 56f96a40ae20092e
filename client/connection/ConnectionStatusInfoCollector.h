#pragma once
// The one place where connection problems are reported: a log line and a signal for analytics.
#include <string>

#include "client/connection/ConnectionTypes.h"
#include "client/hub/ClientLog.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Network {

class ConnectionStatusInfoCollector {
public:
    // ConnectionStatusInfoCollectorSignal must be declared on the hub.
    ConnectionStatusInfoCollector(Signals::SignalHub& signalBus, SharedLogic::Hub::IClientLog& log)
        : signalBus_(signalBus), log_(log) {}

    void SendProblemInfo(ConnectionProblem problemType, const std::string& message);
    void SendProblemInfo(ConnectionProblem problemType, ServerCommunicationResult result);

private:
    Signals::SignalHub& signalBus_;
    SharedLogic::Hub::IClientLog& log_;
};

}  // namespace Halvrek::Client::Network
