// The main panel's model events, ads, reward animations and store page over the lobby's real services: a
// chest the model grants for a purchase reaches the chest screen, and the feedback entry opens the
// configured store page.
#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/ShopDirector.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/MainLobbyRewardAdapters.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "meta/model/shop/ShopItems.h"
#include "tests/client/app/composition/CompositionFixture.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyOffers.h"

namespace Halvrek::Client {
namespace {

constexpr const char* StorePage = "https://store.example/halvrek";

struct LobbyMainPanelRewardsTest : Testing::LobbyFrameTest {
    // The rig's start with a store page in the configuration.
    void SetUp() override {
        auto configuration = Configuration();
        configuration.engine.templateReader = Views();
        configuration.storePageUrl = StorePage;
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveGameSettings();
        auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
    }
    // The chest screen's gold counter.
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            auto fill = plain(asset);
            if (asset.bytes != "OpenChestLobbyPanel") return fill;
            return [](Engine::GameObject& root) {
                Engine::GameObject& gold = root.world().CreateUIObject("_goldRewardText");
                gold.transform().SetParent(&root.transform());
                gold.AddComponent<Halvrek::UI::Text>();
                root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
            };
        };
    }
};

TEST_F(LobbyMainPanelRewardsTest, ThePanelsModelEventsAdsAndAnimationsAreTheirAdaptersInThePanelsRecord) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto& lobby = Lobby();
    using Testing::Resolution;
    Testing::ExpectRealAndSingle({
        Resolution("model events", [&] { return lobby.Resolve<Lobby::IMainLobbyModelEvents>(); }, typeid(MainLobbyModelEvents)),
        Resolution("ads", [&] { return lobby.Resolve<Lobby::IAdsRewards>(); }, typeid(MainLobbyAds)),
        Resolution("reward animations", [&] { return lobby.Resolve<Lobby::IRewardAnimations>(); }, typeid(MainLobbyRewardAnimations)),
    });
    auto record = lobby.Resolve<Lobby::MainLobbyServices>();
    EXPECT_EQ(record->modelEvents, lobby.Resolve<Lobby::IMainLobbyModelEvents>());
    EXPECT_EQ(record->ads, lobby.Resolve<Lobby::IAdsRewards>());
    EXPECT_EQ(record->rewardAnimations, lobby.Resolve<Lobby::IRewardAnimations>());
    EXPECT_EQ(record->links, lobby.Resolve<Lobby::IExternalLinks>());
    EXPECT_EQ(record->storePageAddress, StorePage);
}

// A purchase made while the main panel shows: the model applies the chest's group and reports the
// purchase, and the panel plays the group through the chest screen on top of it.
TEST_F(LobbyMainPanelRewardsTest, AChestTheModelGrantsForAPurchaseReachesTheChestScreen) {
    Testing::ServeChestOffer(*this, 100);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto shop = Lobby().Resolve<Services::ShopDirector>();
    auto resources = Lobby().Resolve<Services::PlayerResourceDirector>();
    const auto& chests = shop->GetProducts().chests;
    ASSERT_TRUE(chests && chests->size() == 1u);
    ASSERT_TRUE(shop->BuyProduct(*(*chests)[0]));
    EXPECT_EQ(resources->Gold(), 100 - Testing::ChestForGoldPrice + Testing::ConsolationChestGold);
    // The reward sequence opens the chest screen free of the stack, over the main panel.
    auto shownChest = [&]() -> Shop::OpenChestLobbyPanelViewUI* {
        std::vector<Shop::OpenChestLobbyPanelViewUI*> views;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        for (auto* view : views)
            if (view->gameObject().activeInHierarchy()) return view;
        return nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return shownChest() != nullptr; }, 5));
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    Engine::GameObject* gold = Lobby::FindDescendant(shownChest()->transform(), "_goldRewardText");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetComponent<Halvrek::UI::Text>()->text, "<sprite=1> " + std::to_string(Testing::ConsolationChestGold));
}

TEST_F(LobbyMainPanelRewardsTest, TheFeedbackEntryOpensTheConfiguredStorePage) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->OnClickOpenMenu(Lobby::MenuAction::LeaveFeedback);
    EXPECT_EQ(world.device.openedUrls, std::vector<std::string>{StorePage});
}

} // namespace
} // namespace Halvrek::Client
