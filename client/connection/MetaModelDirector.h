#pragma once
// The client's copy of the player's meta model, which the server owns. Loads it over the hub,
// installs it and announces it with MetaModelUpdatedSignal; keeps the shared generator meta commands
// draw from; and checks a model that arrives from the server (pushed, or fetched after a reconnect):
// the unapproved commands are replayed on it, and it is installed when its hash equals the local
// model's, else the client restarts. Main thread only; signals are delivered inside the fire call.
//
// Fires MetaModelUpdatedSignal, RestoreNotApprovedTransactionListSignal and GenerateRandomMetaSignal;
// subscribes to MetaModelReloadedSignal and FakeReloadMetaModel (all declared by the installers).
#include <functional>
#include <memory>
#include <optional>

#include "client/connection/ConnectionDirector.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/ConnectionTypes.h"
#include "client/connection/HubsDirector.h"
#include "client/meta/ExecutorServices.h"
#include "client/shell/startup/StartSceneServices.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/random/MetaRandom.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Meta {

class MetaModelDirector final : public Client::IMetaModelDirector, public IMetaModelAccess {
public:
    using GameSettingsSource = std::function<SharedLogic::GameSettingsModels::GameSettings*()>;

    MetaModelDirector(Signals::SignalHub& signalBus, Client::Network::HubsDirector& hubsDirector,
                      Client::Network::ConnectionDirector& connectionDirector,
                      Client::Network::ConnectionStatusInfoCollector& infoCollector, SharedLogic::Hub::IClientLog& log,
                      GameSettingsSource gameSettings = {});
    MetaModelDirector(const MetaModelDirector&) = delete;
    MetaModelDirector& operator=(const MetaModelDirector&) = delete;

    // True when a model was loaded and installed; false after the problem was reported and the
    // restart requested.
    Tasks::Task<bool> LoadMetaModel() override;
    void UpdateModel(MetaModelRef model, bool reloaded);
    void OnModelLoaded(const MetaModelReloadedSignal& signal);
    void FakeReload();

    [[nodiscard]] bool HasModel() const { return metaModel_ != nullptr; }
    [[nodiscard]] const MetaModelRef& CurrentModel() const { return metaModel_; }
    // std::logic_error before the first model.
    SharedLogic::MetaModels::MetaModel& MetaModel() override;
    SharedLogic::MetaRandom& Random() override;
    SharedLogic::GameSettingsModels::GameSettings* GameSettings() override {
        return gameSettings_ ? gameSettings_() : nullptr;
    }

private:
    Signals::SignalHub& signalBus_;
    Client::Network::HubsDirector& hubsDirector_;
    Client::Network::ConnectionDirector& connectionDirector_;
    Client::Network::ConnectionStatusInfoCollector& infoCollector_;
    SharedLogic::Hub::IClientLog& log_;
    GameSettingsSource gameSettings_;
    MetaModelRef metaModel_;
    std::optional<SharedLogic::MetaRandom> random_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Meta
