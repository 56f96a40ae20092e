#pragma once
// What the command executor uses of the client's other services, kept to the operations it calls
// so the model director, the hub director and the connection director can implement them.
#include <cstdint>
#include <string>

#include "client/hub/IMetaGameHub.h"
#include "client/shell/util/ConnectionProblem.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/random/MetaRandom.h"
#include "platform/rpc/ConnectivityState.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}

namespace Halvrek::Meta {

// One list of problems with the start scene's reports.
using Client::ConnectionProblem;

// The client's model, its live generator and the current settings.
class IMetaModelAccess {
public:
    virtual ~IMetaModelAccess() = default;
    [[nodiscard]] virtual SharedLogic::MetaModels::MetaModel& MetaModel() = 0;
    [[nodiscard]] virtual SharedLogic::MetaRandom& Random() = 0;
    [[nodiscard]] virtual SharedLogic::GameSettingsModels::GameSettings* GameSettings() = 0;
};

// The hub connection: the client (none before the first connection) and the channel's state
// (Shutdown without a channel).
class IHubAccess {
public:
    virtual ~IHubAccess() = default;
    [[nodiscard]] virtual SharedLogic::Hub::IMetaGameHub* MetaGameHub() = 0;
    [[nodiscard]] virtual Rpc::ConnectivityState ChannelState() = 0;
};

// Reports and reactions owned by the connection services.
class IConnectionEvents {
public:
    virtual ~IConnectionEvents() = default;
    virtual void RestartGameAfterModelDesync() = 0;
    virtual void SendProblemInfo(ConnectionProblem problem, const std::string& text) = 0;
    // Fires CommandsApprovedRequestProblemSignal.
    virtual void CommandsApprovedRequestProblem() = 0;
};

}  // namespace Halvrek::Meta
