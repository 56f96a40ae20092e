// A bound meta signal fired on the hub changes the client's model before the fire returns.
#include <gtest/gtest.h>

#include "client/services/MetaSignalBindings.h"
#include "client/services/MetaSignals.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/meta/FakeHub.h"

namespace Halvrek::Testing {
namespace {

namespace S = Client::SharedMetaModel::Signals;

TEST(MetaSignalFireTest, GoldChangesInsideTheFireAndUnboundSignalsChangeNothing) {
    Tasks::FrameLoop loop;
    Signals::SignalHub hub(loop, "app");
    Meta::SignalsCommandsBinder binder(hub);
    // The binder is filled before the executor is built over it and before the executor subscribes
    // to the hub.
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    TestModels models;
    FakeHub server;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    ManualClock clock;
    RecordingLog log;
    Meta::SignalCommandsExecutioner executor(Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), binder, models, server,
                                             connection, store, timers, clock.Function(), "1.0.0", log);
    executor.Initialize();
    executor.SubscribeSignals(hub);

    const int32_t start = models.Gold();
    // The loop is never run in this test, so the gold check on the next line would fail if the
    // command were put off to a later frame.
    hub.Fire(S::AddGoldSignal(100, S::RewardSource::Shop));
    EXPECT_EQ(models.Gold(), start + 100);
    hub.Fire(S::SpendGoldSignal(50));
    // Both changes add up: start + 100 - 50.
    EXPECT_EQ(models.Gold(), start + 50);
    ASSERT_EQ(executor.TransactionList().size(), 2u);
    EXPECT_EQ(executor.TransactionList()[1]->commandType, "Halvrek.SharedLogic.MetaModels.Commands.SpendGoldCommand");

    // This signal has no binding, hence no subscriber, and the hub answers the fire with an
    // exception. The list of transactions stays at the two gold commands.
    EXPECT_THROW(hub.Fire(S::SetDynamicsVictoriesMetaSignal(0, 3)), Signals::SignalException);
    EXPECT_EQ(executor.TransactionList().size(), 2u);

    executor.Dispose();  // the subscriptions end with it
    // With the subscriptions gone, AddGoldSignal would throw as the unbound signal did. Ignoring
    // missing subscribers lets the fire return, so the last check can show that the gold did not
    // move.
    hub.SetMissingSubscriberResponse(Signals::MissingSubscriberResponse::Ignore);
    hub.Fire(S::AddGoldSignal(100, S::RewardSource::Shop));
    EXPECT_EQ(models.Gold(), start + 50);
}

}  // namespace
}  // namespace Halvrek::Testing
