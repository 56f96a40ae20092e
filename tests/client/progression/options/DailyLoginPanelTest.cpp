// The daily login rewards panel over the real daily-login service and commands.
#include "client/progression/options/DailyLoginRewardsPanel.h"

#include <filesystem>

#include "client/shell/audio/AudioDirector.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"
#include "tests/client/progression/options/DailyLoginRigSettings.h"
#include "tests/client/progression/trophy_road/RewardFactoryDouble.h"
#include "tests/client/progression/PrefsScope.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Makes real scene objects for rewards and tiles, and keeps the items in the order they were
// requested, so `made[2]` belongs to the third day.
struct Items final : IDailyLoginItems {
    explicit Items(Engine::World& w) : world(w) {}
    bool TryGetUIItemForDailyLoginReward(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item) override {
        // The refusal path: nothing is created and `item` is left as the caller had it.
        if (reward.RewardType == RewardType::Rune) return false;
        auto& o = world.CreateUIObject("RewardItem");
        o.transform().SetParent(root);
        // Placed off the centre on purpose, so that finding the item at zero later shows that the
        // panel moved it there.
        o.transform().SetLocalPosition({3, 3, 0});
        // The panel changes this button's press scale for some rewards, and the tests read it back
        // from here.
        o.AddComponent<TweenedButton>();
        auto& i = o.AddComponent<ScriptedRewardItem>();
        made.push_back(&i);
        item = &i;
        return true;
    }
    // Makes a tile with the parts the panel switches on and off. The roots are cast from the plain
    // transform, and a cast that does not fit would leave a null pointer in the tile.
    DailyLoginRewardsItemUI* InstantiateTile() override {
        auto& o = world.CreateUIObject("Tile");
        auto& tile = o.AddComponent<DailyLoginRewardsItemUI>();
        tile._daysText = &world.CreateUIObject("Days").AddComponent<::Halvrek::UI::Text>();
        tile._backGroundImage = &world.CreateUIObject("Bg").AddComponent<::Halvrek::UI::Image>();
        tile._rewardsRoot = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Root").transform());
        tile._obtainedStateRoot = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Obtained").transform());
        tile._notAvailableStateRoot = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("NotAvailable").transform());
        tile._claimButton = &world.CreateUIObject("Claim").AddComponent<::Halvrek::UI::Button>();
        // Two different names, so a test can tell a claimable day's background from the others.
        tile._activeBGSprite = "on";
        tile._inactiveBGSprite = "off";
        return &tile;
    }
    Engine::World& world;
    std::vector<ScriptedRewardItem*> made;
};
struct Conductor final : ILobbyConductorUI {
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory) override {}
    void OpenBattleVariantsPanel() override {}
    void ClosePanel() override { ++closes; }
    float WidthFactor() const override { return 1; }
    int closes = 0;
};
// Notes the amount and the start point of gold flights; gem flights are ignored.
struct Currency final : ICurrencyDisplayUI {
    void UpdateView(int32_t gold, int32_t gems) override { shown = {gold, gems}; }
    void PlayGoldRewardAnimation(int32_t amount, Mathf::Vector3 start, float) override { gold.emplace_back(amount, start); }
    void PlayGemRewardAnimation(int32_t, Mathf::Vector3, float) override {}
    std::pair<int32_t, int32_t> shown;
    std::vector<std::pair<int32_t, Mathf::Vector3>> gold;
};
// Answers each request for a chest panel with null, so no panel opens over the rewards.
struct Panels final : Client::IRewardPanels {
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const SharedLogic::Source::RewardData::RewardGroup&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const BaseReward&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanelOnTop(const SharedLogic::Source::RewardData::RewardGroup&, bool) override {
        return nullptr;
    }
    void ShowBuyWarPassAnimation(const std::string&, int) override {}
};

// Builds the panel over the real daily login service and shows it, so each test starts with seven
// filled tiles. Preferences are declared before the audio service, which reads its switches from
// them, and the mediator comes last because it refers to nearly everything above it.
class DailyLoginPanelTest : public ::testing::Test {
protected:
    DailyLoginPanelTest() {
        // The settings, the command routes and the daily service are prepared first, so that they
        // are in place when Install brings in the model.
        DailyLogin::PrepareSettings(rig);
        RouteDailyLoginRewardCommands(rig);
        rig.Declare<Client::OnCurrencyAccrualSignal>();
        daily.Initialize();
        rig.Install();
        // The table is shared by the whole process, which is why the destructor clears it.
        auto& table = Client::LocalizationTable::Current();
        table.SetText("Day", "Day");
        // The placeholder takes the number of days, giving "7 days of rewards".
        table.SetText("DailyLoginRewardsHeader", "{0} days of rewards");
        auto& root = world.CreateUIObject("DailyPanel");
        view = &root.AddComponent<DailyLoginRewardsPanelViewUI>();
        view->_panelHeader = &world.CreateUIObject("Header").AddComponent<::Halvrek::UI::Text>();
        auto& scroll = world.CreateUIObject("Scroll");
        view->_scrollRect = &scroll.AddComponent<::Halvrek::UI::ScrollRect>();
        // Lets the content move along x, which the drag test relies on.
        view->_scrollRect->horizontal = true;
        view->_scrollRect->content = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Content").transform());
        view->_currencyDisplayUi = &currency;
        mediator = std::make_unique<DailyLoginRewardsPanelMediatorUI>(
            *view, DailyLoginRewardsPanelMediatorUI::Services{items, daily, conductor, panels, rig.hub, rig, resources, uiAudio, rig.loop});
        mediator->Initialize();
        mediator->Show();
    }
    ~DailyLoginPanelTest() override {
        // Dropped by hand, so the panel is gone before its texts are cleared and before the
        // services are destroyed.
        mediator.reset();
        Client::LocalizationTable::Current().Clear();
    }

    MetaServicesRig rig;
    Client::Services::DailyLoginDirector daily{rig, rig, rig, rig, rig};
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    Engine::World world{rig.loop};
    PrefsScope prefs;
    Client::AudioDirector audio{world, {}};
    Client::UIAudioController uiAudio{audio};
    Items items{world};
    Conductor conductor;
    Currency currency;
    Panels panels;
    DailyLoginRewardsPanelViewUI* view = nullptr;
    std::unique_ptr<DailyLoginRewardsPanelMediatorUI> mediator;
};

// A new player is at day one: the first tile has the claim button and the active background, and
// the other six show the unavailable state instead. Days are numbered from one, tiles from zero.
TEST_F(DailyLoginPanelTest, SevenDaysWithTodaysRewardReady) {
    const auto& tiles = mediator->Tiles();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_EQ(view->_panelHeader->text, "7 days of rewards");
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(tiles[i]->_daysText->text, "Day " + std::to_string(i + 1));
        // Tiles must hang under the scroll content, or they would not move when it is dragged.
        EXPECT_EQ(tiles[i]->transform().parent(), view->GetItemsRoot());
        EXPECT_EQ(tiles[i]->_claimButton->gameObject().activeSelf(), i == 0) << i;
        EXPECT_EQ(tiles[i]->_notAvailableStateRoot->gameObject().activeSelf(), i != 0) << i;
        EXPECT_EQ(tiles[i]->_backGroundImage->sprite, i == 0 ? "on" : "off");
    }
    ASSERT_EQ(items.made.size(), 7u);
    EXPECT_EQ(items.made[0]->backgroundsOff, 1);
    EXPECT_EQ(items.made[0]->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    // The card reward sits lower and smaller, with a smaller press.
    EXPECT_EQ(items.made[2]->transform().localPosition(), (Engine::Vector3{0, -15, 0}));
    EXPECT_EQ(items.made[2]->transform().localScale(), (Engine::Vector3{0.75f, 0.75f, 0.75f}));
    // The button's usual value is 0.96, which the panel has to put back when it is disposed.
    EXPECT_FLOAT_EQ(items.made[2]->gameObject().GetComponent<TweenedButton>()->buttonDownScale, 0.7f);
}

TEST_F(DailyLoginPanelTest, AClaimShowsTheObtainedLookAndFliesTheGoldFromItsTile) {
    // A position of its own for the first item, so the start of the gold flight can be traced to
    // it.
    items.made[0]->transform().SetPosition({12, 34, 0});
    // Called by hand, since the test runs no frame between building the tile and pressing its
    // button.
    mediator->Tiles()[0]->Start();
    mediator->Tiles()[0]->_claimButton->Press();
    EXPECT_TRUE(mediator->Tiles()[0]->_obtainedStateRoot->gameObject().activeSelf());
    EXPECT_FALSE(mediator->Tiles()[0]->_claimButton->gameObject().activeSelf());
    ASSERT_EQ(currency.gold.size(), 1u);
    // The first day's 10 gold is reported as one flight with the whole amount, starting at the
    // reward item's world position.
    EXPECT_EQ(currency.gold[0].first, 10);
    EXPECT_EQ(currency.gold[0].second, (Mathf::Vector3{12, 34, 0}));
}

// Back leaves the panel open, while cancel closes it.
TEST_F(DailyLoginPanelTest, CancelClosesOtherActionsOnlyLogAndDisposeRestoresTheButtons) {
    mediator->OnClickNavigationButton(UINavigationAction::OnClickBack);
    EXPECT_EQ(conductor.closes, 0);
    mediator->OnClickNavigationButton(UINavigationAction::OnClickCancel);
    EXPECT_EQ(conductor.closes, 1);
    // Dispose takes back what the panel did to the card item: the press scale goes from 0.7 to
    // 0.96 and the size from 0.75 to 1. The item itself is disposed once.
    mediator->Dispose();
    EXPECT_FLOAT_EQ(items.made[2]->gameObject().GetComponent<TweenedButton>()->buttonDownScale, 0.96f);
    EXPECT_EQ(items.made[2]->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(items.made[2]->disposes, 1);
}

// A tile lies over the scroll area and receives the pointer first, so it has to pass drags on to
// the scroll rect.
TEST_F(DailyLoginPanelTest, ADragOnATileScrollsAndATapDoesNot) {
    auto* tile = mediator->Tiles()[3];
    auto* content = view->GetItemsRoot();
    tile->OnPointerDown({{100, 0}});
    tile->OnPointerUp({{100, 0}});
    // Without a begin event this movement is no drag, so the content stays at 0 although the
    // pointer moved by 40.
    tile->OnDrag({{60, 0}});
    EXPECT_EQ(content->anchoredPosition().x, 0);
    tile->OnPointerDown({{100, 0}});
    tile->OnBeginDrag({{100, 0}});
    tile->OnDrag({{70, 0}});
    tile->OnDrag({{40, 0}});
    // The content has followed the pointer from 100 to 70 to 40, which adds up to -60.
    tile->OnEndDrag({{40, 0}});
    EXPECT_EQ(content->anchoredPosition().x, -60);
    // The drag has ended, so this movement is ignored; had it counted, the content would stand at
    // -100.
    tile->OnDrag({{0, 0}});
    EXPECT_EQ(content->anchoredPosition().x, -60);
}

}  // namespace
}  // namespace Halvrek::Testing
