// The card world's executor and bindings, compiled once for every test program that uses it (its
// model and settings are in CardWorldModels.cpp).
#include "tests/client/services/CardWorld.h"

#include "client/meta/ExecutorServices.h"
#include "client/meta/FrameTimers.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/services/MetaSignalBindings.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "tests/client/hub/support/RecordingLog.h"
#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/meta/FakeHub.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"

namespace Halvrek::Testing {

namespace {

// The world's model, generator and settings as the executor reaches them.
class WorldModelAccess final : public Meta::IMetaModelAccess {
public:
    // Keeps a reference, so the models must outlive this object; each call reads through to them.
    explicit WorldModelAccess(WorldModels& m) : models_(m) {}
    SharedLogic::MetaModels::MetaModel& MetaModel() override { return models_.MetaModel(); }
    SharedLogic::MetaRandom& Random() override { return models_.Random(); }
    SharedLogic::GameSettingsModels::GameSettings* GameSettings() override { return models_.GameSettings(); }

private:
    WorldModels& models_;
};

}  // namespace

// Holds the executor together with what it is constructed from. Members are built in the order
// they are declared, so the executor comes last: its arguments are ready by then, and it is
// destroyed before them.
struct CardWorld::ExecutorParts {
    // Reads the world's models, binder and clock while the world itself is still under
    // construction, so those three have to be initialised before executorParts.
    explicit ExecutorParts(CardWorld& w)
        : access(w.models),
          executor(Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), w.binder, access, server, connection, store, timers,
                   w.clock.Function(), "1.0.0", log) {}
    WorldModelAccess access;
    FakeHub server;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    RecordingLog log;
    Meta::SignalCommandsExecutioner executor;
};

// Several members are built from earlier ones: the executor comes out of executorParts, and the
// factory gets the hub and resources. The factory's settings callback captures this world's
// address and returns the settings by reference, so the world has to stay in place while the
// factory is used.
CardWorld::CardWorld()
    : hub(loop, "app"),
      binder(hub),
      models(),
      resources(models),
      executorParts(std::make_unique<ExecutorParts>(*this)),
      executor(executorParts->executor),
      factory(hub, resources, director, [this]() -> const Cards::GameSettings& { return models.settings; }) {
    // The bindings and the extra signals are set up first; the executor is then initialised and
    // subscribed to the hub.
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    hub.DeclareSignal<Client::GameRestartedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::CardUpgradeSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::CardUpgradeAnalyticSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::CardAddCopiesSignal>();
    executor.Initialize();
    executor.SubscribeSignals(hub);
    groups = {Group("archer", Cards::CardPrototypeType::Squad, false, {false, true}),
              Group("knight", Cards::CardPrototypeType::Squad),
              Group("horse", Cards::CardPrototypeType::Squad, true)};
}

// Defined here because the unique_ptr can delete ExecutorParts only where that type is complete.
CardWorld::~CardWorld() = default;

// Reads the executor's own list, so it counts what the executor holds as transactions and not the
// signals that were fired.
size_t CardWorld::Transactions() const { return executor.TransactionList().size(); }

}  // namespace Halvrek::Testing
