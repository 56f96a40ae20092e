// The war pass and trophy road screens' gold and gem counters and token-doubler fly-in, from the product's
// templates: the counters show the player's currencies when the screen opens, and a claimed gold reward
// flies into the gold counter, whose number climbs with the arriving icons to the player's new gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/options/OptionsLobbyPanel.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/progression/quests/QuestLobbyPanelViewUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelViewUI.h"
#include "client/quests/ui/WarPassItemUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "tests/client/app/composition/QuestScreensFixture.h"
#include "tests/client/app/composition/TrophyRoadScreenFixture.h"
#include "tests/client/app/composition/product/ProductContent.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

struct ProductCurrencyCountersTest : Testing::ProductTemplatesTest {
    void SetUp() override {
        ProductTemplatesTest::SetUp();
        Testing::LoadProductEnglishTexts();
    }
    // The active components of a type below the object, in the order of their x.
    template <class T>
    std::vector<T*> ActiveBelow(const Engine::Transform& root) {
        std::vector<T*> found;
        Lobby::CollectComponents(root, found);
        std::erase_if(found, [](T* c) { return !c->gameObject().activeInHierarchy(); });
        std::stable_sort(found.begin(), found.end(), [](T* a, T* b) { return a->transform().position().x < b->transform().position().x; });
        return found;
    }
    // The counter behind a screen's link, which must be an object of the screen's own copy.
    Shop::CurrencyDisplayUI& CounterOf(Progression::ICurrencyDisplayUI* link, const Engine::Transform& view) {
        auto* counter = dynamic_cast<Shop::CurrencyDisplayUI*>(link);
        EXPECT_NE(counter, nullptr);
        EXPECT_TRUE(counter && Below(*counter, view));
        EXPECT_TRUE(counter && counter->goldSettings.valueText && counter->gemSettings.valueText && counter->goldSettings.endRectTransform);
        return *counter;
    }
    static bool Below(const Engine::Component& part, const Engine::Transform& root) {
        for (const Engine::Transform* t = &part.transform(); t; t = t->parent())
            if (t == &root) return true;
        return false;
    }
    // The gold counter's numbers frame by frame until its icons have landed (bounded), and how many icons flew.
    struct Flight {
        std::vector<int> shown;
        size_t icons = 0;
    };
    Flight Follow(Shop::CurrencyDisplayUI& counter) { return Follow({&counter.goldSettings}).front(); }
    // The same for several lines of counters at once.
    std::vector<Flight> Follow(const std::vector<Shop::RewardAnimationData*>& lines) {
        std::vector<Flight> flights(lines.size());
        for (int frame = 0; frame < 40; ++frame) {
            for (size_t i = 0; i < lines.size(); ++i) {
                const int value = std::stoi(lines[i]->valueText->text);
                Flight& flight = flights[i];
                if (flight.shown.empty() || flight.shown.back() != value) flight.shown.push_back(value);
                flight.icons = std::max(flight.icons, lines[i]->endRectTransform->childCount());
            }
            Frame();
        }
        return flights;
    }
    // Every shown number climbs from the gold before the reward to the gold after it, through numbers between.
    static void ExpectClimb(const Flight& flight, int before, int after) {
        ASSERT_FALSE(flight.shown.empty());
        EXPECT_EQ(flight.shown.front(), before);
        EXPECT_EQ(flight.shown.back(), after);
        EXPECT_TRUE(std::is_sorted(flight.shown.begin(), flight.shown.end()));
        EXPECT_GE(flight.shown.size(), 3u);  // the arrivals count up on the way
    }
};

// The war pass pays the reached level's 15 gold: 15 icons (round(lerp(1, 20, 15 / 20))) fly into the gold
// counter, which starts at the 10 gold before the reward and climbs one a landing to 25.
TEST_F(ProductCurrencyCountersTest, TheWarPassCountersShowTheCurrenciesAndAClaimedRewardFliesIntoTheGold) {
    using Testing::QuestScreensStanding;
    auto standing = Testing::MakeQuestScreensStanding(NewGameSettings());
    App().Resolve<SettingsProvider>()->SetGameSettings(standing.settings);
    hub.SetModelBytes(standing.model);
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    Conductor()->OpenBattlePassPanel();
    ASSERT_NE(Conductor()->GetActivePanel<WarPass::WarPassLobbyPanelMediatorUI>(), nullptr);
    Frame();
    auto* view = Shown<WarPass::WarPassLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    Shop::CurrencyDisplayUI& counter = CounterOf(view->_currencyDisplayUi, view->transform());
    ASSERT_TRUE(counter.goldSettings.valueText && counter.goldSettings.endRectTransform);
    EXPECT_EQ(counter.goldSettings.valueText->text, std::to_string(QuestScreensStanding::Gold));
    EXPECT_EQ(counter.gemSettings.valueText->text, std::to_string(QuestScreensStanding::Gems));
    auto* doublers = dynamic_cast<Shop::TokenDoublersAnimationUI*>(view->_tokenDoublersAnimationUI);
    ASSERT_NE(doublers, nullptr);
    EXPECT_TRUE(Below(*doublers, view->transform()));
    const size_t restingChildren = counter.goldSettings.endRectTransform->childCount();

    auto levels = ActiveBelow<WarPass::WarPassItemUI>(view->transform());
    ASSERT_EQ(levels.size(), 2u);
    auto items = ActiveBelow<Shop::CurrencyProgressRewardItemUI>(*levels[0]->_freeRewardRoot);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_NE(items[0]->_button, nullptr);
    items[0]->_button->Press();
    const Flight flight = Follow(counter);
    const int after = QuestScreensStanding::Gold + QuestScreensStanding::FreeRewardGold[0];
    EXPECT_EQ(App().Resolve<Services::PlayerResourceDirector>()->Gold(), after);
    ExpectClimb(flight, QuestScreensStanding::Gold, after);
    EXPECT_EQ(flight.icons, restingChildren + 15);
    // The icons are gone once they landed, and the gem counter never moved.
    EXPECT_EQ(counter.goldSettings.endRectTransform->childCount(), restingChildren);
    EXPECT_EQ(counter.gemSettings.valueText->text, std::to_string(QuestScreensStanding::Gems));
}

// The trophy road's reached reward of 25 gold goes through the currency-gain signal: the counter, set up with
// the lobby's signal hub when the screen was made, flies it in (from 40, to 65). Its token-doubler fly-in lands
// its icons and shows the count it is given.
TEST_F(ProductCurrencyCountersTest, TheTrophyRoadsCountersFollowTheGainSignalAndItsTokenDoublerFlyInLands) {
    using Testing::TrophyRoadStanding;
    Testing::ServeTrophyRoadStanding(*this);
    ASSERT_TRUE(Testing::OpenTrophyRoadOfTheReturningPlayer(*this));
    auto* view = Shown<Progression::TrophyRoadLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    Shop::CurrencyDisplayUI& counter = CounterOf(view->_currencyDisplayUi, view->transform());
    ASSERT_TRUE(counter.goldSettings.valueText && counter.goldSettings.endRectTransform);
    EXPECT_EQ(counter.goldSettings.valueText->text, std::to_string(TrophyRoadStanding::Gold));

    Shop::CurrencyProgressRewardItemUI* reached = nullptr;
    for (auto* item : ActiveBelow<Shop::CurrencyProgressRewardItemUI>(view->transform()))
        if (item->_labelText && item->_labelText->text == "<sprite=1> " + std::to_string(TrophyRoadStanding::FirstRewardGold)) reached = item;
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(reached->_button, nullptr);
    reached->_button->Press();
    // The screen writes the new gold as soon as the reward is applied, after the fly-in began from the gold
    // before it; the arrivals then count 41, 42... up to 59 (20 icons, a step of 1) and the last one leaves 65.
    const int before = TrophyRoadStanding::Gold, after = before + TrophyRoadStanding::FirstRewardGold;
    const Flight flight = Follow(counter);
    ASSERT_GE(flight.shown.size(), 3u);
    EXPECT_EQ(flight.shown.front(), after);
    EXPECT_EQ(flight.shown.back(), after);
    const std::vector<int> arrivals(flight.shown.begin() + 1, flight.shown.end() - 1);
    EXPECT_TRUE(std::is_sorted(arrivals.begin(), arrivals.end()));
    // (arrivals in the same frame show as one)
    EXPECT_GT(arrivals.front(), before);
    EXPECT_LE(arrivals.back(), before + 19);

    auto* doublers = dynamic_cast<Shop::TokenDoublersAnimationUI*>(view->tokenDoublersAnimationUI);
    ASSERT_NE(doublers, nullptr);
    ASSERT_TRUE(Below(*doublers, view->transform()));
    ASSERT_TRUE(doublers->_settings.endRectTransform && doublers->_settings.valueText);
    const size_t resting = doublers->_settings.endRectTransform->childCount();
    view->tokenDoublersAnimationUI->PlayRewardAnimation(3, 5, {960, 540, 0});
    Frame();
    EXPECT_EQ(doublers->_settings.endRectTransform->childCount(), resting + 4);  // round(lerp(1, 20, 3 / 20)) icons
    EXPECT_EQ(doublers->_settings.valueText->text, "2");                         // 5 less the 3 on their way
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(doublers->_settings.valueText->text, "5");
    EXPECT_EQ(doublers->_settings.endRectTransform->childCount(), resting);
}

// The other lobby screens with counters (the main screen first, shown as the lobby loads), each opened from
// the lobby the way the player opens it, and the counter its view links (found in the shown view).
struct CountedScreen {
    const char* name;
    std::function<void(Lobby::LobbyConductorUI&)> open;
    std::function<std::pair<Progression::ICurrencyDisplayUI*, const Engine::Transform*>(Testing::LobbyFrameTest&)> counter;
};
template <class View, auto Link>
std::pair<Progression::ICurrencyDisplayUI*, const Engine::Transform*> LinkedCounter(Testing::LobbyFrameTest& test) {
    View* view = test.Shown<View>();
    if (!view) return {nullptr, nullptr};
    return {view->*Link, &view->transform()};
}
const CountedScreen CountedScreens[] = {
    {"main screen", [](auto&) {},
     [](Testing::LobbyFrameTest& test) -> std::pair<Progression::ICurrencyDisplayUI*, const Engine::Transform*> {
         auto* view = test.Shown<Lobby::MainLobbyPanelViewUI>();
         if (!view) return {nullptr, nullptr};
         return {dynamic_cast<Progression::ICurrencyDisplayUI*>(view->_currencyDisplayUi), &view->transform()};
     }},
    {"options", [](auto& c) { c.OpenOptionPanel(); },
     &LinkedCounter<Progression::OptionsLobbyPanelViewUI, &Progression::OptionsLobbyPanelViewUI::_currencyDisplayUi>},
    {"quests", [](auto& c) { c.OpenQuestPanel(std::nullopt); },
     &LinkedCounter<Progression::QuestLobbyPanelViewUI, &Progression::QuestLobbyPanelViewUI::_currencyDisplayUi>},
    {"leaderboard", [](auto& c) { c.OpenLeaderboardPanel(); },
     &LinkedCounter<Progression::LeaderboardLobbyPanelViewUI, &Progression::LeaderboardLobbyPanelViewUI::_currencyDisplayUi>},
    {"friends", [](auto& c) { c.OpenFriendsPanel(std::nullopt); },
     &LinkedCounter<Social::FriendsPanelViewUI, &Social::FriendsPanelViewUI::_currencyDisplayUI>},
    {"friend requests", [](auto& c) { c.OpenFriendsInvitesPanel(false, std::nullopt); },
     &LinkedCounter<Social::FriendsInvitesPanelViewUI, &Social::FriendsInvitesPanelViewUI::_currencyDisplayUI>},
};

// Each screen's counters show the player's gold and gems when it opens (10 and 120 at first); a reward of
// 15 gold and 10 gems applied to the player and announced on the lobby's hub flies into both, whose numbers
// climb one an arrival from the currencies before it to the new ones (15 and 10 icons: round(lerp(1, 20,
// n / 20)), 10.5 halved to even), the icons gone once landed.
TEST_F(ProductCurrencyCountersTest, TheOtherScreensCountersShowTheCurrenciesAndARewardFliesIntoThem) {
    constexpr int32_t RewardGold = 15, RewardGems = 10;
    auto standing = Testing::MakeQuestScreensStanding(NewGameSettings());
    App().Resolve<SettingsProvider>()->SetGameSettings(standing.settings);
    hub.SetModelBytes(standing.model);
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    for (const CountedScreen& screen : CountedScreens) {
        SCOPED_TRACE(screen.name);
        const int32_t gold = resources->Gold(), gems = resources->Gems();
        screen.open(*Conductor());
        Frame();
        auto [link, view] = screen.counter(*this);
        ASSERT_NE(view, nullptr);
        Shop::CurrencyDisplayUI& counter = CounterOf(link, *view);
        ASSERT_TRUE(counter.goldSettings.valueText && counter.gemSettings.valueText && counter.gemSettings.endRectTransform);
        EXPECT_EQ(counter.goldSettings.valueText->text, std::to_string(gold));
        EXPECT_EQ(counter.gemSettings.valueText->text, std::to_string(gems));
        ASSERT_TRUE(counter.goldSettings.rewardAnimItem && counter.gemSettings.rewardAnimItem);
        EXPECT_FALSE(counter.goldSettings.rewardAnimItem->activeSelf());
        const size_t restingGold = counter.goldSettings.endRectTransform->childCount();
        const size_t restingGems = counter.gemSettings.endRectTransform->childCount();

        resources->AddGold(RewardGold, Services::PlayerResourceDirector::RewardSource::None);
        resources->AddGems(RewardGems, Services::PlayerResourceDirector::RewardSource::None);
        Lobby().Hub()->Fire(PlayCurrencyGainAnimationSignal{SharedLogic::Shop::CurrencyType::Gold, {960, 540, 0}, RewardGold, 0});
        Lobby().Hub()->Fire(PlayCurrencyGainAnimationSignal{SharedLogic::Shop::CurrencyType::Gems, {960, 540, 0}, RewardGems, 0});
        const auto flights = Follow({&counter.goldSettings, &counter.gemSettings});
        ExpectClimb(flights[0], gold, gold + RewardGold);
        ExpectClimb(flights[1], gems, gems + RewardGems);
        EXPECT_EQ(flights[0].icons, restingGold + 15);
        EXPECT_EQ(flights[1].icons, restingGems + 10);
        EXPECT_EQ(counter.goldSettings.endRectTransform->childCount(), restingGold);
        EXPECT_EQ(counter.gemSettings.endRectTransform->childCount(), restingGems);
    }
}

// After the graphics were lowered automatically the options screen offers its compensation: collecting it
// flies the lobby reward asset's gems (its authored amount, as many icons as round(lerp(1, 20, n / 20)))
// into the screen's gem counter, which climbs from the gems before to the gems after.
TEST_F(ProductCurrencyCountersTest, TheOptionsCompensationFliesTheLobbyRewardsGemsIn) {
    const auto reward = App().Resolve<SettingsProvider>()->LobbyReward();
    ASSERT_NE(reward, nullptr);
    const int32_t gems = reward->_compensationChangingGraphicsReward.Value;
    ASSERT_GT(gems, 0);
    client->PrefsStore().SetInt(GraphicsQualityDirector::AutoLevelAppliedKey, 1);
    ASSERT_NE(OpenMain(), nullptr);
    Conductor()->OpenOptionPanel();
    Frame();
    auto* view = Shown<Progression::OptionsLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    Shop::CurrencyDisplayUI& counter = CounterOf(view->_currencyDisplayUi, view->transform());
    ASSERT_NE(view->_compensationButton, nullptr);
    ASSERT_TRUE(view->_compensationButton->gameObject().activeInHierarchy()) << "the compensation is offered";
    const size_t resting = counter.gemSettings.endRectTransform->childCount();
    const int before = std::stoi(counter.gemSettings.valueText->text);
    auto* button = view->_compensationButton->gameObject().GetComponent<Halvrek::UI::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Press());
    const auto flights = Follow({&counter.gemSettings});
    ExpectClimb(flights[0], before, before + gems);
    EXPECT_EQ(flights[0].icons, resting + static_cast<size_t>(std::lround(1 + 19.0 * std::min(gems, 20) / 20)));
}

} // namespace
} // namespace Halvrek::Client
