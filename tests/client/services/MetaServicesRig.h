#pragma once
// The client's meta world in a test: a real executor over the real command table runs every meta
// signal a service fires on a small model; the model director's update, the clock and the shared
// generator are scripted. The executor, its hub and its stores live in the rig's .cpp; the model and
// the settings are only named here, so a test file that reads them includes their headers itself.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/meta/ExecutorServices.h"
#include "client/meta/IMetaSignal.h"
#include "client/meta/SignalsCommandsBinder.h"
#include "client/services/MetaServicePorts.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/meta/ManualClock.h"

namespace Halvrek::Meta {
class SignalCommandsExecutioner;
}

namespace Halvrek::Testing {

// A meta signal bound to `Command`, carrying the arguments the service handed out.
template <class Command>
struct RoutedSignal final : Meta::IMetaSignal {
    explicit RoutedSignal(SharedLogic::MetaModels::CommandArgs a) : args(std::move(a)) {}
    SharedLogic::MetaModels::CommandArgs args;
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override { return args; }
};

struct ModelUpdatedForTest {
    SharedLogic::MetaModels::MetaModel* model = nullptr;
};

class MetaServicesRig : public Client::Services::IMetaSignalPort,
                        public Client::Services::IMetaModelFeed,
                        public Client::Services::IMetaClock,
                        public Client::Services::IGameSettingsSource,
                        public Client::Services::ISharedRandom,
                        public Meta::IMetaModelAccess {
public:
    struct Fired {
        std::string name;
        SharedLogic::MetaModels::CommandArgs args;
    };

    MetaServicesRig();
    ~MetaServicesRig() override;
    MetaServicesRig(const MetaServicesRig&) = delete;
    MetaServicesRig& operator=(const MetaServicesRig&) = delete;

    // Binds a test signal of that name to the command.
    template <class Command>
    void Route(const std::string& name) {
        binder.Bind<RoutedSignal<Command>, Command>();
        routes[name] = [this](SharedLogic::MetaModels::CommandArgs a) {
            RunSignal(RoutedSignal<Command>(std::move(a)));
        };
    }
    template <class S>
    void Declare() {
        hub.DeclareSignal<S>().OptionalSubscriber();
    }
    // Records every fire of S.
    template <class S>
    std::vector<S>& Record() {
        auto list = std::make_shared<std::vector<S>>();
        Declare<S>();
        subscriptions.push_back(hub.Subscribe<S>(std::function<void(const S&)>([list](const S& s) { list->push_back(s); })));
        keep.push_back(list);
        return *list;
    }

    // Hands a bound signal to the executor.
    void RunSignal(const Meta::IMetaSignal& signal);
    // A new model from the current settings, installed and announced.
    SharedLogic::MetaModels::MetaModel& Install();
    [[nodiscard]] std::vector<std::string> Names() const;

    // IMetaSignalPort
    void FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) override;
    // IMetaModelFeed
    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override;
    Signals::SignalSubscription SubscribeMetaModelUpdated(
        std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) override;
    // IMetaClock
    Wire::DateTime GetNow() const override;
    // IGameSettingsSource
    const Client::Services::GameSettingsModel* CurrentGameSettings() const override;
    // ISharedRandom: the scripted draws, then the minimum.
    int32_t Range(int32_t min, int32_t max) override;
    // IMetaModelAccess
    SharedLogic::MetaModels::MetaModel& MetaModel() override;
    SharedLogic::MetaRandom& Random() override;
    SharedLogic::GameSettingsModels::GameSettings* GameSettings() override;

    Tasks::FrameLoop loop;
    Signals::SignalHub hub;

private:
    std::unique_ptr<SharedLogic::GameSettingsModels::GameSettings> ownedSettings_;

public:
    SharedLogic::GameSettingsModels::GameSettings& settings;
    std::function<void(SharedLogic::MetaModels::MetaModel&)> edit;  // applied to each new model
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> model;
    SharedLogic::MetaRandom random;
    Meta::SignalsCommandsBinder binder;
    ManualClock clock;
    // The executor's hub, connection events, store, timers and log.
    struct ExecutorParts;
    std::unique_ptr<ExecutorParts> executorParts;
    std::unique_ptr<Meta::SignalCommandsExecutioner> executor;
    std::map<std::string, std::function<void(SharedLogic::MetaModels::CommandArgs)>> routes;
    std::vector<Fired> fired;
    std::set<std::string> recordOnly;  // fired signals whose commands need more settings than a test gives
    std::deque<int32_t> scriptedDraws;
    std::vector<std::pair<int32_t, int32_t>> draws;
    std::vector<Signals::SignalSubscription> subscriptions;
    std::vector<std::shared_ptr<void>> keep;
};

}  // namespace Halvrek::Testing
