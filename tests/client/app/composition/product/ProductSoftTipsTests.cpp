// The soft tips of the product's own templates, driven the way the player meets them: the main screen
// shows the first tip that applies, the button it points at follows it, and a followed tip that was an
// endpoint is remembered; the collection grid's tiles carry their own tips, of which one tile shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/ContentController.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/MetaModelHolder.h"
#include "client/services/TimeDirector.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "meta/model/MetaModel.h"
#include "platform/prefs/PrefsStore.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client {
namespace {

using UI::Common::SoftTipViewUI;

// The codes of the tips shown below a screen's view, depth first.
std::vector<std::string> TipsShownBelow(const Engine::Transform& root) {
    std::vector<std::string> codes;
    for (Engine::GameObject* tip : SoftTipViewUI::Below(root))
        if (tip->activeSelf()) codes.push_back(tip->GetComponent<SoftTipViewUI>()->_code);
    return codes;
}

struct ProductSoftTipsTest : Testing::ProductTemplatesTest {
    std::vector<std::string> MainTipsShown() {
        auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
        return view ? TipsShownBelow(view->transform()) : std::vector<std::string>{"no main screen"};
    }
    bool BackHome() {
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        return MainPanelShown();
    }
};

// Each tip in turn is the first that applies; the screen's button that it points at follows it: the
// tip goes at once, its clicked key is stored because it is an endpoint, and coming back to the main
// screen offers the next one. The daily rewards tip shows only while the rewards may be viewed today.
TEST_F(ProductSoftTipsTest, AFollowedTipGoesAtOnceAndTheNextShowingOffersTheNextTip) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->dailyLogin.HasValue());
    // The returning player has a reward ready, but the rewards' last viewing falls on the clock's day
    // (the test server's clock starts on the day of a date never set): the profile tip comes first.
    ASSERT_EQ(MainTipsShown(), std::vector<std::string>{"main_click_profile"});
    // A last viewing on another day: the daily rewards tip outranks it; seen again on the clock's day,
    // it gives way once more.
    auto& lastViewed = model->dailyLogin->LastViewRewardsDate;
    const Wire::DateTime seen = lastViewed;
    lastViewed = App().Resolve<TimeDirector>()->GetNow().AddDays(2);
    ASSERT_TRUE(BackHome());
    EXPECT_EQ(MainTipsShown(), std::vector<std::string>{"main_daily_rewards"});
    lastViewed = seen;
    ASSERT_TRUE(BackHome());
    main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    ASSERT_NE(main, nullptr);
    struct Step {
        const char* shown;
        Lobby::MainPanelAction follow;
        const char* savedKey;
    };
    const Step steps[] = {
        {"main_click_profile", Lobby::MainPanelAction::OnClickProfile, "soft-tip_main_click_profile"},
        {"main_click_friends", Lobby::MainPanelAction::OnClickFriends, "soft-tip_main_click_friends"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        ASSERT_EQ(MainTipsShown(), std::vector<std::string>{step.shown});
        EXPECT_FALSE(client->PrefsStore().HasKey(step.savedKey));
        // The press opens another screen over the main one; the tip has gone from the main screen's view.
        auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
        ASSERT_NE(view, nullptr);
        const Engine::Ref<Lobby::MainLobbyPanelViewUI> kept(view);
        main->ClickMainLobbyPanelButton(step.follow);
        ASSERT_FALSE(kept.IsDestroyed());
        EXPECT_EQ(TipsShownBelow(kept->transform()), std::vector<std::string>{});
        EXPECT_TRUE(client->PrefsStore().HasKey(step.savedKey));
        ASSERT_TRUE(BackHome());
        main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
        ASSERT_NE(main, nullptr);
    }
    // Every tip that applied has been followed, and a saved click tip does not come back.
    EXPECT_EQ(MainTipsShown(), std::vector<std::string>{});
}

// The side menu has its own tip set: after the graphics were lowered automatically, opening the menu
// hides the screen's tip and shows the options tip; closing it brings the screen's tip back.
TEST_F(ProductSoftTipsTest, TheSideMenuShowsItsOwnTipWhileOpenInPlaceOfTheScreens) {
    client->PrefsStore().SetInt(GraphicsQualityDirector::AutoLevelAppliedKey, 1);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
    ASSERT_TRUE(model && model->gameStatistics.HasValue());
    ASSERT_FALSE(model->gameStatistics->CompensationChangingGraphicsReceived);
    ASSERT_EQ(MainTipsShown(), std::vector<std::string>{"main_click_profile"});
    main->OnClickOpenMenu(Lobby::MenuAction::ShowMenu);
    EXPECT_EQ(MainTipsShown(), std::vector<std::string>{"menu_auto_graphics"});
    main->OnClickOpenMenu(Lobby::MenuAction::HideMenu);
    EXPECT_EQ(MainTipsShown(), std::vector<std::string>{"main_click_profile"});
    // Once the compensation is received the menu has nothing to point at.
    model->gameStatistics->CompensationChangingGraphicsReceived = true;
    main->OnClickOpenMenu(Lobby::MenuAction::ShowMenu);
    EXPECT_EQ(MainTipsShown(), std::vector<std::string>{});
}

// Of the grid's tiles, each a copy of the product's tile with its new-card and perk tips, only the first
// found tile shows its new-card tip while the player has new cards; the others keep theirs hidden.
TEST_F(ProductSoftTipsTest, OnlyTheFirstTileOfTheGridShowsItsNewCardTip) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->collection && model->collection->Cards);
    for (auto& card : *model->collection->Cards)
        if (!card->IsLocked()) card->IsNew = true;
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
    Frame();
    auto screen = Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    const auto& tiles = screen->Content().FoundCardsContent();
    ASSERT_GE(tiles.size(), 2u);
    std::vector<std::vector<std::string>> shown;
    for (const auto& tile : tiles) {
        ASSERT_NE(tile.Get(), nullptr);
        // Both tips are the tile's own objects, above its card.
        std::vector<std::string> codes;
        for (Engine::GameObject* tip : SoftTipViewUI::Below(tile.Get()->transform())) codes.push_back(tip->GetComponent<SoftTipViewUI>()->_code);
        EXPECT_EQ(codes, (std::vector<std::string>{"card_new", "card_upgrade_perk"}));
        shown.push_back(TipsShownBelow(tile.Get()->transform()));
    }
    std::vector<std::vector<std::string>> expected(tiles.size());
    expected[0] = {"card_new"};
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace Halvrek::Client
