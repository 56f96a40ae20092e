// The rig's own code, compiled once for every test program that uses it.
#include "tests/client/services/MetaServicesRig.h"

#include "client/meta/FrameTimers.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/RecordingLog.h"
#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/meta/FakeHub.h"

namespace Halvrek::Testing {

// The executor's collaborators, kept out of the header. They are allocated in one block so that
// their addresses stay fixed while the executor is in use.
struct MetaServicesRig::ExecutorParts {
    FakeHub fakeHub;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    RecordingLog log;
};

// The settings are owned through a pointer and also exposed as a reference, so a test can change
// them after construction and the rig's later reads see the change. No model exists yet: Install
// has to run before anything asks for one.
MetaServicesRig::MetaServicesRig()
    : hub(loop, "Application"),
      ownedSettings_(std::make_unique<SharedLogic::GameSettingsModels::GameSettings>(NewPlayerSettings())),
      settings(*ownedSettings_),
      random(77),
      executorParts(std::make_unique<ExecutorParts>()) {
    hub.DeclareSignal<ModelUpdatedForTest>().OptionalSubscriber();
    hub.DeclareSignal<Client::GameRestartedSignal>().OptionalSubscriber();
    // The rig passes itself as the model access, so the executor reaches the model, generator and
    // settings through the overrides at the end of the file.
    executor = std::make_unique<Meta::SignalCommandsExecutioner>(
        Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), binder, *this, executorParts->fakeHub,
        executorParts->connection, executorParts->store, executorParts->timers, clock.Function(), "1.0.0",
        executorParts->log);
}

// Defined here, where ExecutorParts and the executor are complete types that the owning pointers
// can delete.
MetaServicesRig::~MetaServicesRig() = default;

void MetaServicesRig::RunSignal(const Meta::IMetaSignal& signal) { executor->OnSignal(signal); }

// Replaces the current model with a new one built from the settings, so progress in the old model
// is gone unless edit recreates it. References and pointers into the old model dangle afterwards.
SharedLogic::MetaModels::MetaModel& MetaServicesRig::Install() {
    auto next = std::make_unique<SharedLogic::MetaModels::MetaModel>(settings);
    // The model starts from the rig generator's present state, so a second install continues from
    // there and does not return to the seed.
    next->lastRandomState = SharedLogic::RandomExtensions::GetState(random);
    next->loadTime = clock.now;
    // The edit runs before the model becomes current, so subscribers never see it half prepared.
    // It stays set and is applied again at the next install.
    if (edit) edit(*next);
    model = std::move(next);
    hub.Fire(ModelUpdatedForTest{model.get()});
    return *model;
}

std::vector<std::string> MetaServicesRig::Names() const {
    std::vector<std::string> out;
    for (const auto& f : fired) out.push_back(f.name);
    return out;
}

// The call is logged before the route is looked up, so a record-only or unrouted signal still
// appears in fired. The log gets its own copy of the arguments, because the originals are moved
// into the route.
void MetaServicesRig::FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) {
    fired.push_back({std::string(signalName), args});
    if (recordOnly.contains(std::string(signalName))) return;
    const auto it = routes.find(std::string(signalName));
    if (it == routes.end()) {
        // Marks the test as failed without throwing; the service under test carries on after the
        // call.
        ADD_FAILURE() << "no command for " << signalName;
        return;
    }
    it->second(std::move(args));
}

SharedLogic::MetaModels::MetaModel* MetaServicesRig::CurrentMetaModel() { return model.get(); }

Signals::SignalSubscription MetaServicesRig::SubscribeMetaModelUpdated(
    std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) {
    return hub.Subscribe<ModelUpdatedForTest>(std::function<void(const ModelUpdatedForTest&)>(
        [h = std::move(handler)](const ModelUpdatedForTest& s) { h(*s.model); }));
}

Wire::DateTime MetaServicesRig::GetNow() const { return clock.now; }

const Client::Services::GameSettingsModel* MetaServicesRig::CurrentGameSettings() const { return &settings; }

// Logs the requested bounds, then hands out the next scripted value without checking it against
// them. With {2} scripted, a first Range(0, 3) returns 2 and a second returns the minimum, 0.
int32_t MetaServicesRig::Range(int32_t min, int32_t max) {
    draws.emplace_back(min, max);
    if (scriptedDraws.empty()) return min;
    const int32_t v = scriptedDraws.front();
    scriptedDraws.pop_front();
    return v;
}

// Dereferences the model without a check, so it may be called only after Install.
SharedLogic::MetaModels::MetaModel& MetaServicesRig::MetaModel() { return *model; }
SharedLogic::MetaRandom& MetaServicesRig::Random() { return random; }
SharedLogic::GameSettingsModels::GameSettings* MetaServicesRig::GameSettings() { return &settings; }

}  // namespace Halvrek::Testing
