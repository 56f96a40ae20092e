#pragma once
// The start scene's collaborator interfaces over the real connection services. ConnectionDirector
// and MetaModelDirector implement IConnectionDirector and IMetaModelDirector themselves; the collector
// is bound through this adapter because the start scene names problems with its own enum (same numbers).
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/shell/startup/StartSceneServices.h"

namespace Halvrek::Client::Network {

class StartSceneInfoCollector final : public Client::IConnectionStatusInfoCollector {
public:
    explicit StartSceneInfoCollector(ConnectionStatusInfoCollector& collector) : collector_(collector) {}
    void SendProblemInfo(Client::ConnectionProblem problem, ServerCommunicationResult result) override {
        collector_.SendProblemInfo(static_cast<ConnectionProblem>(static_cast<int32_t>(problem)), result);
    }

private:
    ConnectionStatusInfoCollector& collector_;
};

}  // namespace Halvrek::Client::Network
