// The game-analytics receiver: parameter conversion, the user card, the signals it reports, its
// readiness and the tutorial funnel that runs once per installation.
#include <gtest/gtest.h>

#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"
#include "tests/client/integrations/analytics/ServiceDoubles.h"

namespace Halvrek::Testing {
namespace {

using Client::AnalyticEvents;

// Gives each test a hub with the signals declared, a store of its own and recording doubles. Make
// builds the director on them, and calling it twice on one store plays two runs of the app.
class GameAnalyticsDirectorTest : public ::testing::Test {
protected:
    GameAnalyticsDirectorTest() {
        hub.DeclareSignal<Client::TrophyRoadStepReachedSignal>();
        hub.DeclareSignal<Client::BattleRewardReleaseSignal>();
        hub.DeclareSignal<Client::OnCurrencyAccrualSignal>();
        hub.DeclareSignal<Client::OnVirtualCurrencyPaymentSignal>();
        hub.DeclareSignal<Client::TutorialStepCompletedSignal>();
        hub.DeclareSignal<Client::StartBattleAnalyticsSignal>();
        hub.DeclareSignal<Client::FinishBattleAnalyticsSignal>();
        // Notes the step number of each funnel signal, so a test sees what the director fires back
        // into the hub as well as what reaches the service.
        steps = hub.Subscribe<Client::TutorialStepCompletedSignal>(
            std::function<void(const Client::TutorialStepCompletedSignal&)>([this](const auto& s) { fired.push_back(s.Step); }));
    }
    std::unique_ptr<GameAnalyticsDirector> Make() {
        // The balance is fixed at 120, 7 and 2, the figures that come back as Gold, Gems and
        // TokenDoublers in the level line.
        return std::make_unique<GameAnalyticsDirector>(service, hub, *prefs, [] { return ResourceBalance{120, 7, 2}; }, user,
                                                       "00000000-0000-0000-0000-000000000001", "1.4.2");
    }
    void PlayFirstTutorialBattle(GameAnalyticsDirector& d) {
        // The code is what marks this as the first tutorial battle. The same event with another
        // code must not move the funnel.
        d.SendEvent(AnalyticEvents::TutorialBattleStart, AnalyticParameters{{"Code", std::string("1_battle-first")}});
        d.SendEvent(AnalyticEvents::TutorialBattleFinish, AnalyticParameters{{"Code", std::string("1_battle-first")}, {"Win", true}});
    }

    // Members are destroyed from the bottom up. The subscription goes before the vector it writes
    // to and before the hub, and the hub goes before the loop it was built on.
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "game-analytics"};
    TempPrefs prefs;
    RecordingGameAnalytics service;
    FakeUserInfo user;
    std::vector<int32_t> fired;
    Signals::SignalSubscription steps;
};

TEST_F(GameAnalyticsDirectorTest, ConvertsEachValueKindAndDropsAllParametersPastTwenty) {
    // Eight kinds of value become four: text, integer, double and boolean. The shift gives
    // 1099511627776, too large for 32 bits, so narrowing would show. The enum value is sent by its
    // name, without its number.
    AnalyticParameters mixed{{"s", std::string("x")}, {"list", std::vector<std::string>{"a", "b"}}, {"i32", int32_t{7}},
                             {"i64", int64_t{1} << 40}, {"f", 0.5f}, {"d", 2.25}, {"b", false},
                             {"e", AnalyticEnum{3, "ShopChest"}}};
    std::vector<std::string> converted;
    for (const auto& [k, v] : GameAnalyticsDirector::CreateCustomEvent(mixed)) converted.push_back(k + "=" + Text(v));
    EXPECT_EQ(converted, (std::vector<std::string>{"s=s:x", "list=s:a, b", "i32=i:7", "i64=i:1099511627776", "f=d:0.5", "d=d:2.25",
                                                   "b=b:false", "e=s:ShopChest"}));

    AnalyticParameters many;
    for (int i = 0; i < 20; ++i) many.Set("p" + std::to_string(i), i);
    Log::ScopedLogCapture capture;
    EXPECT_EQ(GameAnalyticsDirector::CreateCustomEvent(many).size(), 20u);
    EXPECT_EQ(capture.Count(Log::LogLevel::Error), 0u);
    // The limit is 20: p0 to p19 pass without an error. The 21st parameter empties the whole set
    // instead of being left out alone, and logs one error.
    many.Set("p20", 20);
    EXPECT_TRUE(GameAnalyticsDirector::CreateCustomEvent(many).empty());
    EXPECT_EQ(capture.Count(Log::LogLevel::Error), 1u);
}

TEST_F(GameAnalyticsDirectorTest, IsReadyOnlyOnceTheServiceCallsBack) {
    auto d = Make();
    d->Initialize("77");
    EXPECT_EQ(service.calls, std::vector<std::string>{"init 00000000-0000-0000-0000-000000000001 log:1 tracking:1 version:1.4.2 user:77"});
    EXPECT_FALSE(d->IsInitialized());
    // Calling an empty function would throw, so the test stops here if no callback was registered.
    ASSERT_TRUE(service.onInitialized);
    service.onInitialized();
    EXPECT_TRUE(d->IsInitialized());
    EXPECT_EQ(d->UserId, "77");
}

TEST_F(GameAnalyticsDirectorTest, EveryEventIsFollowedByTheUserCard) {
    user.info.Nickname = "Rook";
    user.info.Statistics.CurrentArena = 2;
    user.info.Statistics.Trophies = 310;
    user.info.DeviceInfo.GraphicQuality = 3;
    auto d = Make();
    d->SendEvent(AnalyticEvents::NameChange, std::string("Rook"));
    EXPECT_EQ(service.calls, std::vector<std::string>{"custom Name change Name change=s:Rook"});
    // An arena of 2 is sent as level 3, one higher, and graphic quality 3 is sent as Low.
    // WinFirstBattle has no value yet, which gives n/a.
    EXPECT_EQ(service.card, (std::vector<std::string>{"name=Rook", "ArenaLevel=3", "PlayerLevel=1", "TotalBattles=0", "TotalDraws=0",
                                                      "TotalWins=0", "TotalLoses=0", "WinFirstBattle=n/a", "Trophies=310",
                                                      "IsRetained=false", "WarpassSeason=0", "WarpassLevel=0", "WarpassLevelSkipCount=0",
                                                      "WarpassBought=false", "WarpassBoughtTimes=0", "GraphicQuality=Low",
                                                      "GraphicQualityAutoChanged=false", "TutorialComplete=false", "AdsWatchCount=0"}));
    user.info.Statistics.WinFirstBattle = false;
    // Without this, index 7 would still point into the first card. Counting from 0 for the name,
    // WinFirstBattle is entry 7.
    service.card.clear();
    d->SendEvent(std::string("BuyAutoBattleInBattle"));
    // The capital F shows that this value goes through the text overload, because it needs a third
    // state. The plain flags use the boolean one and read "false".
    EXPECT_EQ(service.card.at(7), "WinFirstBattle=False");
}

TEST_F(GameAnalyticsDirectorTest, ReportsProgressionCurrencyAndLevelSignals) {
    using SharedLogic::MetaModels::Commands::RewardSource;
    using SharedLogic::Shop::CurrencyType;
    auto d = Make();
    SharedLogic::GameSettingsModels::BattleReward reward;
    reward.GoldReward = 40;
    reward.GemReward = 2;
    reward.TokenDoublersUsed = 1;
    // The loop is not run in this test, so the signals must reach the director during Fire.
    hub.Fire(Client::TrophyRoadStepReachedSignal{5});
    hub.Fire(Client::BattleRewardReleaseSignal{reward});
    hub.Fire(Client::OnCurrencyAccrualSignal{CurrencyType::Gems, 80, RewardSource::Shop});
    hub.Fire(Client::OnCurrencyAccrualSignal{CurrencyType::Gold, 15, RewardSource::DailyLogin});
    SharedLogic::Shop::PaymentData payment{30, 1, std::string("card-7"), SharedLogic::Shop::PurchaseType::CardUpgrade, CurrencyType::Gold};
    hub.Fire(Client::OnVirtualCurrencyPaymentSignal{payment});
    hub.Fire(Client::StartBattleAnalyticsSignal{"b-1", 420, "loc"});
    hub.Fire(Client::FinishBattleAnalyticsSignal{"b-1", "Win", 3, reward, 95, true});
    // Shop as the source counts as Bought, the battle and DailyLogin as Earned. The payment was
    // built with price 30 and amount 1, and the line shows the amount first. In the finish line
    // "Win" has become true, and the token doubler used is listed as spent, not earned.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"level 5 Gold=120 Gems=7 TokenDoublers=2", "accrual Gold 40 Battle Earned",
                                                       "accrual Gems 80 Shop Bought", "accrual Gold 15 DailyLogin Earned",
                                                       "payment card-7 CardUpgrade 1 30 Gold", "start b-1 420",
                                                       "finish b-1 true 95 spent TokenDoublers=1 earned Gold=40 Gems=2"}));
}

TEST_F(GameAnalyticsDirectorTest, TheTutorialFunnelRunsOncePerInstallation) {
    {
        auto d = Make();
        PlayFirstTutorialBattle(*d);
        EXPECT_EQ(fired, (std::vector<int32_t>{1, 2, -2}));
        EXPECT_TRUE(d->Tutorial().TutorialIsFinish());
        // Playing the same battle again adds no step, so the count stays at 3 within the same run.
        PlayFirstTutorialBattle(*d);
        EXPECT_EQ(fired.size(), 3u);
    }
    // The first director is gone and the store is read again from its file. The finish key is all
    // that tells the next director that the funnel is done.
    prefs.Reopen();
    EXPECT_EQ(prefs->GetInt(TutorialAnalyticsController::FinishKey), 1);
    // Makes front() the first call of the new director.
    service.calls.clear();
    auto again = Make();
    PlayFirstTutorialBattle(*again);
    EXPECT_EQ(fired.size(), 3u);
    // The finished funnel holds back its own steps only; the event itself still goes to the
    // service.
    EXPECT_EQ(service.calls.front(), "custom Tutorial battle start Code=s:1_battle-first");
}

TEST_F(GameAnalyticsDirectorTest, OtherTutorialBattlesFireNoFunnelStep) {
    auto d = Make();
    // Three near misses: the right event with another code, the right code on an ordinary battle
    // event, and a tutorial finish without a code, which must be ignored rather than fail.
    d->SendEvent(AnalyticEvents::TutorialBattleStart, AnalyticParameters{{"Code", std::string("2_battle-second")}});
    d->SendEvent(AnalyticEvents::BattleFinish, AnalyticParameters{{"Code", std::string("1_battle-first")}});
    d->SendEvent(AnalyticEvents::TutorialBattleFinish, AnalyticParameters{});
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(d->Tutorial().TutorialIsFinish());
    // The key must be absent, not merely 0, as long as the funnel has not finished.
    EXPECT_FALSE(prefs->HasKey(TutorialAnalyticsController::FinishKey));
}

}  // namespace
}  // namespace Halvrek::Testing
