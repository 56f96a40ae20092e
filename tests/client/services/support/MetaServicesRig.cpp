// The rig's own code, compiled once for every test program that uses it: here its executor over the
// command table; the model, the routes and the ports compile in MetaServicesRigModel.cpp.
#include "tests/client/services/MetaServicesRig.h"

#include "client/meta/FrameTimers.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/shell/composition/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/RecordingLog.h"
#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/meta/FakeHub.h"

namespace Halvrek::Testing {

struct MetaServicesRig::ExecutorParts {
    FakeHub fakeHub;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    RecordingLog log;
};

MetaServicesRig::MetaServicesRig()
    : hub(loop, "Application"),
      ownedSettings_(std::make_unique<SharedLogic::GameSettingsModels::GameSettings>(NewPlayerSettings())),
      settings(*ownedSettings_),
      random(77),
      executorParts(std::make_unique<ExecutorParts>()) {
    hub.DeclareSignal<ModelUpdatedForTest>().OptionalSubscriber();
    hub.DeclareSignal<Client::GameRestartedSignal>().OptionalSubscriber();
    executor = std::make_unique<Meta::SignalCommandsExecutioner>(
        Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), binder, *this, executorParts->fakeHub,
        executorParts->connection, executorParts->store, executorParts->timers, clock.Function(), "1.0.0",
        executorParts->log);
}

MetaServicesRig::~MetaServicesRig() = default;

void MetaServicesRig::RunSignal(const Meta::IMetaSignal& signal) { executor->OnSignal(signal); }

}  // namespace Halvrek::Testing
