// The application scope's meta services on the real model director, command executor and hub: the
// ports they are bound by, and the model from the hub reaching them.
#include <gtest/gtest.h>

#include <chrono>
#include <typeindex>

#include "client/connection/MetaModelDirector.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/PlayerDataLoader.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/SpecialEventsManager.h"
#include "client/services/TimeDirector.h"
#include "client/services/UserActionsCollector.h"
#include "client/social/emoji/EmojiDirector.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/ShopAdapters.h"
#include "client/app/composition/MetaServiceAdapters.h"
#include "client/app/composition/NamedMetaSignals.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::MetaModels::CommandArguments::Args;

struct MetaServicesTest : Testing::SignedInApplicationTest {
    std::vector<std::string> SentCommands() {
        std::vector<std::string> out;
        for (const auto& t : App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList()) out.push_back(t->commandType.value_or(""));
        return out;
    }
};

TEST_F(MetaServicesTest, ThePortsAndServicesResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("IMetaModelHolder", [&] { return app.Resolve<IMetaModelHolder>(); }, typeid(ModelFeed)),
        row("IMetaSignalPort", [&] { return app.Resolve<Services::IMetaSignalPort>(); }, typeid(NamedMetaSignals)),
        row("IMetaClock", [&] { return app.Resolve<Services::IMetaClock>(); }, typeid(MetaClock)),
        row("IGameSettingsSource", [&] { return app.Resolve<Services::IGameSettingsSource>(); }, typeid(GameSettingsSource)),
        row("ISharedRandom", [&] { return app.Resolve<Services::ISharedRandom>(); }, typeid(EngineSharedRandom)),
        row("ISpecialEventsManager", [&] { return app.Resolve<Services::ISpecialEventsManager>(); }, typeid(SpecialEventsFeed)),
        row("TimeDirector", [&] { return app.Resolve<TimeDirector>(); }, typeid(TimeDirector)),
        row("SpecialEventsManager", [&] { return app.Resolve<SpecialEventsManager>(); }, typeid(SpecialEventsManager)),
        row("PlayerDataLoader", [&] { return app.Resolve<Services::PlayerDataLoader>(); }, typeid(Services::PlayerDataLoader)),
        row("PlayerResourceDirector", [&] { return app.Resolve<Services::PlayerResourceDirector>(); },
            typeid(Services::PlayerResourceDirector)),
        row("WarPassSystem", [&] { return app.Resolve<WarPass::WarPassSystem>(); }, typeid(WarPass::WarPassSystem)),
        row("BattleVariantsDirector", [&] { return app.Resolve<Services::BattleVariantsDirector>(); },
            typeid(Services::BattleVariantsDirector)),
        row("DailyLoginDirector", [&] { return app.Resolve<Services::DailyLoginDirector>(); }, typeid(Services::DailyLoginDirector)),
        row("ShopDirector", [&] { return app.Resolve<Services::ShopDirector>(); }, typeid(Services::ShopDirector)),
        row("IShopServices", [&] { return app.Resolve<Services::IShopServices>(); }, typeid(ShopServices)),
        row("UserActionsCollector", [&] { return app.Resolve<UserActionsCollector>(); }, typeid(UserActionsCollector)),
        row("EmojiDirector", [&] { return app.Resolve<Social::EmojiDirector>(); }, typeid(Social::EmojiDirector)),
    };
    Testing::ExpectRealAndSingle(table);
    // The shop is one of the lobby's warmers, over the same director.
    size_t shopWarmers = 0;
    for (const auto& w : app.ResolveAll<Lobby::ILobbyWarmer>())
        if (auto* shop = dynamic_cast<ShopWarmer*>(w.get())) shopWarmers += &shop->Shop() == app.Resolve<Services::ShopDirector>().get();
    EXPECT_EQ(shopWarmers, 1u);
    // The preferences version was written when the scope started.
    EXPECT_TRUE(App().Resolve<Services::PlayerDataLoader>()->IsSameVersion());
}

// The model from the hub reaches every service through the feed: the clock re-bases on it, the daily
// login builds its first week through its meta signal, the battle variants start watching, the emoji
// collection is checked, and the commands those services sent reach the hub for approval.
TEST_F(MetaServicesTest, TheHubsModelReachesTheServicesAndTheirCommandsReachTheHub) {
    auto feed = App().Resolve<IMetaModelHolder>();
    auto time = App().Resolve<TimeDirector>();
    auto variants = App().Resolve<Services::BattleVariantsDirector>();
    EXPECT_EQ(feed->CurrentMetaModel(), nullptr);
    EXPECT_FALSE(variants->IsWatching());
    ASSERT_TRUE(LoadModel());
    auto* model = feed->CurrentMetaModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, App().Resolve<Meta::MetaModelDirector>()->CurrentModel().get());
    EXPECT_EQ(time->GetNow(), model->loadTime);
    realtime.AdvanceSeconds(90);
    EXPECT_EQ(time->GetNow(), model->loadTime.AddSeconds(90));
    EXPECT_EQ(App().Resolve<Services::IMetaClock>()->GetNow(), time->GetNow());

    EXPECT_EQ(App().Resolve<Services::DailyLoginDirector>()->DailyLoginModel().ActiveRewards->size(), 7u);
    EXPECT_TRUE(variants->IsWatching());
    const auto sent = SentCommands();
    auto sentOne = [&](std::string_view suffix) {
        return std::any_of(sent.begin(), sent.end(), [&](const std::string& c) { return c.ends_with(suffix); });
    };
    EXPECT_TRUE(sentOne(".CreateNewDailyLoginRewardsCommand")) << ::testing::PrintToString(sent);
    EXPECT_TRUE(sentOne(".CheckStateBattleVariantsCommand")) << ::testing::PrintToString(sent);
    EXPECT_TRUE(sentOne(".CheckEmojiCollectionCommand")) << ::testing::PrintToString(sent);
    EXPECT_TRUE(FramesUntil([&] { return approvedBatches > 0; }));

    // At the end of the scope the watcher stops. The loop's tasks end first, as at shutdown: a hub stream
    // still held by a running task would outlive the scope's dispatcher.
    Tasks::DestroyDetachedTasks();
    App().End();
    EXPECT_FALSE(variants->IsWatching());
}

// A service's request goes by name through the port, fires the bound signal on the hub and runs its
// command on the model before the call returns; a name that is not bound, or arguments the signal
// would not carry, fire nothing.
TEST_F(MetaServicesTest, ARequestByNameRunsItsCommandAndAFaultyOneFiresNothing) {
    ASSERT_TRUE(LoadModel());
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    auto port = App().Resolve<Services::IMetaSignalPort>();
    const int32_t start = resources->Gold();
    resources->AddGold(25, Services::PlayerResourceDirector::RewardSource::Shop);
    EXPECT_EQ(resources->Gold(), start + 25);
    ASSERT_FALSE(SentCommands().empty());
    EXPECT_EQ(SentCommands().back(), "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand");

    const size_t sentBefore = SentCommands().size();
    struct Case {
        const char* name;
        SharedLogic::MetaModels::CommandArgs args;
    };
    const std::vector<Case> faulty{{"NoSuchSignal", {}},
                                   {"AddGoldSignal", Args(int32_t{5})},
                                   {"AddGoldSignal", Args(std::string("five"), int32_t{0})},
                                   {"ShowArenaSignal", Args(true)}};
    for (const auto& c : faulty) EXPECT_THROW(port->FireMetaSignal(c.name, c.args), std::invalid_argument) << c.name;
    EXPECT_EQ(resources->Gold(), start + 25);
    EXPECT_EQ(SentCommands().size(), sentBefore);
}

// The collector started with the scope (it hears the card copies) and a shop purchase is confirmed to
// the hub with its product id.
TEST_F(MetaServicesTest, TheCollectorListensFromTheStartAndAPurchaseIsConfirmedToTheHub) {
    auto collector = App().Resolve<UserActionsCollector>();
    EXPECT_FALSE(collector->IsRecentlyReceivedCardCopies("archer"));
    App().Hub()->Fire(OnAddCardCopiesSignal{"archer"});
    EXPECT_TRUE(collector->IsRecentlyReceivedCardCopies("archer"));
    EXPECT_FALSE(collector->IsRecentlyReceivedCardCopies("knight"));

    ASSERT_TRUE(LoadModel());
    App().Resolve<Services::IShopServices>()->ConfirmPurchase("pack-of-gold");
    const std::string product = "pack-of-gold";
    auto confirmed = [&] {
        for (const auto& call : hub.Calls())
            if (call.methodId == SharedLogic::Hub::HubMethods::ConfirmPurchase &&
                std::search(call.argument.begin(), call.argument.end(), product.begin(), product.end()) != call.argument.end())
                return true;
        return false;
    };
    EXPECT_TRUE(FramesUntil(confirmed));
}

} // namespace
} // namespace Halvrek::Client
