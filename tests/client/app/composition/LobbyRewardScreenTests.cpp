// The daily login rewards panel and the consolation prize panel over the lobby's real daily login, reward
// factory, model and chest screen: the panel shows the calendar's days and claims today's reward through
// the real command; the waiting consolation prize opens its panel, and claiming it shows its chest.
#include <gtest/gtest.h>


// First: the trophy road's views name the platform's widgets as UI:: inside their own namespace.
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyOffers.h"

namespace Halvrek::Client {
namespace {

using Progression::DailyLoginRewardsItemUI;

Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

// The daily panel with its scroll list, a day's tile with its looks and claim button, the gold item of a
// day, the consolation panel and the chest screen's gold counter.
void FillRewardTemplates(const std::string& kind, Engine::GameObject& root) {
    using Halvrek::UI::Text;
    if (kind == "DailyLoginRewardsPanel") {
        Engine::GameObject& list = Child(root.transform(), "_scrollRect");
        list.AddComponent<Halvrek::UI::ScrollRect>();
        Child(list.transform(), "Content");
        Child(root.transform(), "_panelHeader").AddComponent<Text>();
        root.AddComponent<Progression::DailyLoginRewardsPanelViewUI>();
    }
    if (kind == "DailyLoginRewardsItemUI") {
        for (const char* place : {"_rewardsRoot", "_obtainedStateRoot", "_notAvailableStateRoot"}) Child(root.transform(), place);
        Child(root.transform(), "_daysText").AddComponent<Text>();
        Child(root.transform(), "_claimButton").AddComponent<Halvrek::UI::Button>();
        root.AddComponent<DailyLoginRewardsItemUI>();
    }
    if (kind == "DailyLoginGold") root.AddComponent<Shop::CurrencyProgressRewardItemUI>();
    if (kind == "ConsolationPrizeLobbyPanel") {
        Child(root.transform(), "ClaimRewardButton").AddComponent<Halvrek::UI::Button>();
        root.AddComponent<Lobby::ConsolationPrizeLobbyPanelViewUI>();
    }
    if (kind == "OpenChestLobbyPanel") {
        Child(Child(root.transform(), "Header").transform(), "_chestNameText").AddComponent<Text>();
        Child(root.transform(), "_goldRewardText").AddComponent<Text>();
        root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
    }
}

struct LobbyRewardScreenTest : Testing::LobbyFrameTest {
    void SetUp() override {
        auto entries = Testing::ClientContentWith({"DailyLoginRewardsPanel", "DailyLoginRewardsItemUI", "ConsolationPrizeLobbyPanel"});
        entries.push_back({"UI/DailyLogins/Gold", "DailyLoginGold.bin", {}, "DailyLoginGold"});
        StageContent(entries);
        LobbyFrameTest::SetUp();
    }
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            auto fill = plain(asset);
            const std::string kind = asset.bytes;
            return [fill, kind](Engine::GameObject& root) {
                fill(root);
                FillRewardTemplates(kind, root);
            };
        };
    }
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> OpenMain() {
        LoadReturningPlayersModel();
        EXPECT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        // The start scene warms the loaded lobby: the reward factory pools its items then.
        App().Resolve<ILobbyWarmerProxy>()->Warm();
        EXPECT_TRUE(MainPanelShown());
        return Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    }
    template <class TView>
    std::vector<TView*> Shown() {
        std::vector<TView*> views, shown;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        for (auto* view : views)
            if (view->gameObject().activeInHierarchy()) shown.push_back(view);
        return shown;
    }
    static std::string Text(Engine::Component& view, const char* name) {
        Engine::GameObject* object = Lobby::FindDescendant(view.transform(), name);
        auto* text = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Each day's tile: its header and which of its looks shows ("claim", "obtained" or "locked").
    static std::vector<std::string> Days(const std::vector<DailyLoginRewardsItemUI*>& tiles) {
        std::vector<std::string> days;
        for (auto* tile : tiles) {
            const char* look = tile->_claimButton->gameObject().activeSelf()            ? "claim"
                               : tile->_obtainedStateRoot->gameObject().activeSelf()    ? "obtained"
                               : tile->_notAvailableStateRoot->gameObject().activeSelf() ? "locked"
                                                                                         : "none";
            days.push_back(Text(*tile, "_daysText") + ":" + look);
        }
        return days;
    }
};

TEST_F(LobbyRewardScreenTest, TheDailyPanelShowsTheCalendarsDaysAndClaimsTodaysRewardThroughTheRealCommand) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto resources = Lobby().Resolve<Services::PlayerResourceDirector>();
    const int32_t gold = resources->Gold();
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickDailyLoginRewards);
    auto panel = Conductor()->GetActivePanel<Progression::DailyLoginRewardsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    // The first week of the calendar: seven days of gold, the first one ready.
    ASSERT_EQ(panel->Tiles().size(), 7u);
    EXPECT_EQ(panel->RewardItems().size(), 7u);
    EXPECT_EQ(Days(panel->Tiles()), (std::vector<std::string>{"Day 1:claim", "Day 2:locked", "Day 3:locked", "Day 4:locked",
                                                               "Day 5:locked", "Day 6:locked", "Day 7:locked"}));
    ASSERT_TRUE(panel->Tiles()[0]->_claimButton->Press());
    EXPECT_TRUE(FramesUntil([&] { return resources->Gold() == gold + 10; }, 5));
    EXPECT_EQ(Days(panel->Tiles())[0], "Day 1:obtained");
    EXPECT_FALSE(Lobby().Resolve<Services::DailyLoginDirector>()->HasReadyToClaimReward());
}

// The waiting prize opens its panel over the main panel when the lobby first shows it; claiming it runs
// the real command, whose chest the chest screen shows in place of the panel.
TEST_F(LobbyRewardScreenTest, TheWaitingConsolationPrizeOpensItsPanelAndClaimingItShowsItsChest) {
    Testing::ServeConsolationPrize(*this);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto resources = Lobby().Resolve<Services::PlayerResourceDirector>();
    const int32_t gold = resources->Gold();
    auto prize = Conductor()->GetActivePanel<Lobby::ConsolationPrizeLobbyPanelMediatorUI>();
    ASSERT_NE(prize, nullptr);
    auto panels = Shown<Lobby::ConsolationPrizeLobbyPanelViewUI>();
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_TRUE(panels[0]->ClaimRewardButton->Press());
    EXPECT_TRUE(FramesUntil([&] { return resources->Gold() == gold + Testing::ConsolationChestGold; }, 5));
    EXPECT_FALSE(prize->IsActive());
    auto chests = Shown<Shop::OpenChestLobbyPanelViewUI>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(Text(*chests[0], "_goldRewardText"), "<sprite=1> " + std::to_string(Testing::ConsolationChestGold));
}

} // namespace
} // namespace Halvrek::Client
