/*
 * Writes a connection problem to the network log and then fires it as a signal, where the overload
 * for results turns its enum into a name and takes the same path.
 */
#include "client/connection/ConnectionStatusInfoCollector.h"

#include <fmt/format.h>

namespace Halvrek::Client::Network {

void ConnectionStatusInfoCollector::SendProblemInfo(ConnectionProblem problemType, const std::string& message) {
    log_.Write(SharedLogic::Hub::LogChannel::Network,
               fmt::format("ConnectionProblem: {} {}", ProblemName(problemType), message));
    signalBus_.Fire(ConnectionStatusInfoCollectorSignal(problemType, message));
}

void ConnectionStatusInfoCollector::SendProblemInfo(ConnectionProblem problemType, ServerCommunicationResult result) {
    SendProblemInfo(problemType, std::string(ResultName(result)));
}

}  // namespace Halvrek::Client::Network
