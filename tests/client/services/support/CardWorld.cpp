// The card world's own code, compiled once for every test program that uses it.
#include "tests/client/services/CardWorld.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"

namespace Halvrek::Testing {

CardWorld::CardWorld()
    : hub(loop, "app"),
      binder(hub),
      models(SharedLogic::Testing::CardGameSettings()),
      resources(models),
      executor(Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), binder, models, server, connection, store, timers,
               clock.Function(), "1.0.0", log),
      factory(hub, resources, director, [this]() -> const Cards::GameSettings& { return models.settings; }) {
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

CardWorld::~CardWorld() = default;

}  // namespace Halvrek::Testing
