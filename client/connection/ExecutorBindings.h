/*
 * Adapts the command executor's event interface to the connection services: a model desync goes to
 * the director, a problem report to the collector, and a failed approval request out as a signal.
 */
#pragma once
// The command executor's connection reactions over the real services.
#include "client/connection/ConnectionDirector.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/meta/ExecutorServices.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Network {

// Keeps references only, so the hub, the director and the collector must outlive it.
class ExecutorConnectionEvents final : public Meta::IConnectionEvents {
public:
    ExecutorConnectionEvents(Signals::SignalHub& signalBus, ConnectionDirector& director,
                             ConnectionStatusInfoCollector& collector)
        : signalBus_(signalBus), director_(director), collector_(collector) {}
    void RestartGameAfterModelDesync() override { director_.RestartGameAfterModelDesync(); }
    void SendProblemInfo(Meta::ConnectionProblem problem, const std::string& text) override {
        collector_.SendProblemInfo(problem, text);
    }
    // HubsDirector subscribes to this signal, so the adapter reaches it without holding a
    // reference to it.
    void CommandsApprovedRequestProblem() override { signalBus_.Fire(CommandsApprovedRequestProblemSignal{}); }

private:
    Signals::SignalHub& signalBus_;
    ConnectionDirector& director_;
    ConnectionStatusInfoCollector& collector_;
};

}  // namespace Halvrek::Client::Network
