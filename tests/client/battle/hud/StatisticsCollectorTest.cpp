/*
 * Checks how the collector turns the course of a battle into analytics events, hub signals and
 * user statistics. A test starts a battle, supplies the enemy army, perhaps counts some orders,
 * and finishes it; the start event needs both the start and the army figures, in either order. The
 * scripted services keep the sent events apart from their other recorded calls, and the fixture
 * gathers the start and finish signals. Finishing an ordinary battle clears the collector for the
 * next one, while a tutorial battle follows a path of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Statistics {
namespace {

// Answers with fixed facts and records what the collector does. The expected numbers in the tests
// follow from the values here.
struct ScriptedStatisticsServices final : IStatisticsServices {
    // The payload is copied at the moment of sending, so it can still be read after the collector
    // has cleared its own.
    std::vector<std::pair<AnalyticEvents, BattleInfo>> events;
    std::vector<std::string> calls;
    // Empty means that no tutorial is current.
    std::optional<CurrentTutorial> tutorial;
    bool battleInProgress = true, currentCompleted = false;
    int32_t battles = 5, trophies = 120;
    // The collector's handler for quality changes. Tests call it directly to act as a change of
    // graphics quality.
    std::function<void(int32_t, int32_t)> qualityHandler;
    bool qualityHandlerRemoved = false;

    void SendEvent(AnalyticEvents key, const BattleInfo& p) override { events.emplace_back(key, p); }
    [[nodiscard]] std::string BattleRequestId() const override { return "0f8fad5b-d9cb-469f-a165-70867728950e"; }
    void ClearBattleRequestGuid() override { calls.push_back("clear guid"); }
    [[nodiscard]] std::optional<CurrentTutorial> Tutorial() const override { return tutorial; }
    [[nodiscard]] std::string CurrentBattleModeName() const override { return "Ranked"; }
    [[nodiscard]] int32_t CurrentBattleMode() const override { return 7; }
    [[nodiscard]] int32_t CurrentBotStrength() const override { return 3; }
    [[nodiscard]] std::string CurrentBattleLocationCode() const override { return "forest"; }
    [[nodiscard]] std::string CurrentSimulationBattleModeName() const override { return "WinPoints"; }
    // Three cards give three card events per start. A level of 7 over three cards averages 2.33,
    // and 7 and 12.5 are also the values from which the enemy's level and cost are taken.
    [[nodiscard]] BattleDeckFacts CurrentBattleDeck() const override { return {{"archers", "knights", "fireball"}, 7, 12.5f}; }
    // With 120 trophies, a start that passes 100 reports a difference of 20.
    [[nodiscard]] int32_t PlayerTrophies() const override { return trophies; }
    [[nodiscard]] int32_t CalculateTrophyRoadStepReached() const override { return 4; }
    [[nodiscard]] bool IsBattleInProgress() const override { return battleInProgress; }
    [[nodiscard]] bool IsCurrentBattleCompleted() const override { return currentCompleted; }
    void CompleteBattle() override { calls.push_back("complete tutorial"); }
    [[nodiscard]] int32_t BattlesCount() const override { return battles; }
    void StartBattle() override { calls.push_back("start"); }
    void FinishBattle() override { calls.push_back("finish"); }
    void AddWinBattle() override { calls.push_back("win"); }
    void AddLoseBattle() override { calls.push_back("lose"); }
    void AddDrawBattle() override { calls.push_back("draw"); }
    void UpdateFPSInfo(const FPSCounter&) override { calls.push_back("fps"); }
    [[nodiscard]] int32_t GraphicQuality() const override { return 2; }
    [[nodiscard]] float BatteryLevel() const override { return 0.5f; }
    std::function<void()> AddQualityChangedInBattle(std::function<void(int32_t, int32_t)> h) override {
        qualityHandler = std::move(h);
        // The returned function only notes that it was called and leaves the handler in place. It
        // captures this object, so the services must outlive the collector.
        return [this] { qualityHandlerRemoved = true; };
    }
    void FireBattleEndMeta(int32_t result, int32_t mode) override {
        // Written as outcome and then mode, so a draw in mode 7 reads "meta 2 7".
        calls.push_back("meta " + std::to_string(result) + " " + std::to_string(mode));
    }
    // The event keys in the order sent, for tests that do not care about the payloads.
    [[nodiscard]] std::vector<AnalyticEvents> Keys() const {
        std::vector<AnalyticEvents> keys;
        for (const auto& [k, p] : events) keys.push_back(k);
        return keys;
    }
};

// The order of the members matters: the collector refers to the hub, the services and the frame
// counter, all declared above it and therefore destroyed after it.
struct Statistics : ::testing::Test {
    Client::Testing::LoopRig rig;
    Signals::SignalHub hub{rig.loop, "battle"};
    ScriptedStatisticsServices services;
    std::unique_ptr<FPSCounter> fps;
    std::unique_ptr<BattleStatisticsCollector> collector;
    std::vector<StartBattleAnalyticsSignal> starts;
    std::vector<FinishBattleAnalyticsSignal> finishes;
    Signals::SignalSubscription s1, s2;
    // Signals are declared first, because the frame counter and the collector both work with the
    // hub. The fixture's own subscriptions come last and only listen.
    void SetUp() override {
        hub.DeclareSignalWithId<bool>("OnApplicationFocus");
        hub.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
        hub.DeclareSignal<LowPerformanceDetectedSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateArmyBotControlSignal>().OptionalSubscriber();
        hub.DeclareSignal<CardAppliedSignal>().OptionalSubscriber();
        hub.DeclareSignal<StartBattleAnalyticsSignal>().OptionalSubscriber();
        hub.DeclareSignal<FinishBattleAnalyticsSignal>().OptionalSubscriber();
        fps = std::make_unique<FPSCounter>(hub, rig.loop);
        collector = std::make_unique<BattleStatisticsCollector>(hub, services, *fps);
        collector->Initialize();
        s1 = hub.Subscribe<StartBattleAnalyticsSignal>([this](const StartBattleAnalyticsSignal& s) { starts.push_back(s); });
        s2 = hub.Subscribe<FinishBattleAnalyticsSignal>([this](const FinishBattleAnalyticsSignal& s) { finishes.push_back(s); });
    }
    // Ends the battle on time with an empty reward. The winner and isWin are passed separately, so
    // a test can also combine them in ways that disagree.
    void Finish(int32_t winner, bool isWin, int32_t duration = 120) {
        Systems::BattleResultInfo result;
        result.IdWinner = winner;
        result.FinishType = Systems::BattleFinishType::Time;
        Systems::BattleStatisticsInfo stats;
        stats.Duration = duration;
        collector->Finish(result, stats, isWin, BattleReward{}, 0);
    }
};

// A winner of 2 means a draw, but only when isWin is false, since a win flag comes before the
// winner's number. Without the flag, 0 and 1 are both losses, so the number alone never makes a
// win.
TEST(BattleOutcomes, ADrawNeedsTheDrawWinner) {
    Systems::BattleResultInfo result;
    struct Case {
        int32_t winner;
        bool isWin;
        BattleOutcome outcome;
    };
    for (const Case c : {Case{2, false, BattleOutcome::Draw}, Case{1, false, BattleOutcome::Lose}, Case{0, false, BattleOutcome::Lose},
                         Case{0, true, BattleOutcome::Win}, Case{2, true, BattleOutcome::Win}}) {
        result.IdWinner = c.winner;
        EXPECT_EQ(BattleStatisticsCollector::GetBattleOutcome(result, c.isWin), c.outcome) << c.winner << c.isWin;
    }
}

TEST_F(Statistics, AMatchmadeBattleSendsItsStartOnceBothHalvesAreKnownAndSettlesAtTheEnd) {
    // One earlier battle makes this number 2, which is why BattleStart2 follows the general start
    // event.
    services.battles = 1;
    collector->Start(GameType::Multiplayer, "", false, 100);
    // The start sends one event for each card in the deck and holds the battle's own event back
    // until the enemy's army is known.
    EXPECT_EQ(services.Keys(), (std::vector<AnalyticEvents>(3, AnalyticEvents::CardUsed)));
    EXPECT_EQ(services.events[1].second.Names(), (std::vector<std::string>{"card id", "mode"}));
    // The start signal, unlike the start event, does not wait for the enemy's army.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].location, "forest");
    collector->SetEnemyArmyInfo(8, 10, 9, false);
    ASSERT_EQ(services.events.size(), 5u);
    EXPECT_EQ(services.events[3].first, AnalyticEvents::BattleStart);
    EXPECT_EQ(services.events[4].first, AnalyticEvents::BattleStart2);
    const BattleInfo& info = services.events[3].second;
    EXPECT_EQ(info.Names(), (std::vector<std::string>{"Battle request id", "Enemy type", "Bot level", "Trophies delta", "Army cost",
                                                       "Squads count", "Army level", "Average army level", "Battle mode", "Map",
                                                       "Battle number", "Army cost delta", "Army level delta"}));
    EXPECT_EQ(std::get<std::string>(*info.Find("Enemy type")), "human");
    // A human enemy has no bot level, so a text takes the place of the number.
    EXPECT_EQ(std::get<std::string>(*info.Find("Bot level")), "n/a");
    EXPECT_EQ(std::get<int32_t>(*info.Find("Trophies delta")), 20);
    EXPECT_EQ(std::get<std::string>(*info.Find("Army cost")), "12.5");
    // 7 divided by 3, rounded to two decimals.
    EXPECT_DOUBLE_EQ(std::get<double>(*info.Find("Average army level")), 2.33);
    EXPECT_EQ(std::get<int32_t>(*info.Find("Battle number")), 2);
    // Own value minus enemy value: 12.5 - 10 is 2.5 for the cost, and 7 - 9 is -2 for the level.
    EXPECT_FLOAT_EQ(std::get<float>(*info.Find("Army cost delta")), 2.5f);
    EXPECT_EQ(std::get<int32_t>(*info.Find("Army level delta")), -2);
    // Six orders in a battle of 90 seconds are four a minute.
    for (int i = 0; i < 6; ++i) collector->IncrementOrdersCount();
    hub.Fire(UpdateArmyBotControlSignal{true});
    // Switching the bot off again does not undo the flag: the finish event reports whether it was
    // on at any time in the battle.
    hub.Fire(UpdateArmyBotControlSignal{false});
    Finish(2, false, 90);
    // "start" comes from the battle's start and the rest from its finish, with the outcome
    // recorded before the request id is cleared.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"start", "fps", "draw", "meta 2 7", "clear guid", "finish"}));
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].battleOutcome, "Draw");
    EXPECT_EQ(finishes[0].trophyRoadStep, 4);
    EXPECT_EQ(finishes[0].duration, 90);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::BattleFinish);
    const BattleInfo& end = services.events.back().second;
    EXPECT_EQ(end.Entries().size(), 20u);
    EXPECT_FLOAT_EQ(std::get<float>(*end.Find("Orders per minute")), 4);
    EXPECT_TRUE(std::get<bool>(*end.Find("Player army bot control")));
    EXPECT_EQ(std::get<std::string>(*end.Find("Battle outcome")), "Draw");
    // Finishing leaves no battle type and no collected facts, so nothing carries over into the
    // next battle.
    EXPECT_EQ(collector->CurrentGameType(), GameType::None);
    EXPECT_TRUE(collector->Info().Empty());
}

// Whichever half comes second sends the start event. Here the army comes first and sends nothing
// by itself.
TEST_F(Statistics, TheStartEventWaitsForTheSecondHalfInEitherOrderButNotForAReconnection) {
    collector->SetEnemyArmyInfo(8, 10, 9, false);
    EXPECT_TRUE(services.events.empty());
    collector->Start(GameType::Training, "", true, 100);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::TrainingStart);
    EXPECT_EQ(services.events.back().second.Names().front(), "Army cost delta");  // the deltas came first
    EXPECT_EQ(std::get<std::string>(*services.events.back().second.Find("Bot level")), "3");

    // Separate services keep the second collector's events apart from the first one's.
    ScriptedStatisticsServices other;
    BattleStatisticsCollector second(hub, other, *fps);
    second.Start(GameType::FakeMultiplayer, "", true, 100);
    // The last argument marks a reconnection. The card events have gone out already, but no start
    // event follows them.
    second.SetEnemyArmyInfo(8, 10, 9, true);
    EXPECT_EQ(other.Keys(), (std::vector<AnalyticEvents>(3, AnalyticEvents::CardUsed)));
}

// Neither type records a win or a battle-end meta call, yet both still send their finish signal.
// One collector serves both rounds, since finishing the first frees it for the second.
TEST_F(Statistics, TrainingAndFriendlyBattlesLeaveTheUserStatisticsAlone) {
    for (GameType type : {GameType::Training, GameType::Friendly}) {
        services.calls.clear();
        collector->Start(type, "", false, 100);
        Finish(0, true);
        EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "win"), 0);
        // Searching backwards from position 0 can match only at the beginning, so this tests for
        // the prefix without knowing the outcome and mode.
        EXPECT_TRUE(std::none_of(services.calls.begin(), services.calls.end(), [](const std::string& c) { return c.rfind("meta", 0) == 0; }));
    }
    EXPECT_EQ(finishes.size(), 2u);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::FriendlyBattleFinish);
}

TEST_F(Statistics, ATutorialBattleSendsItsOwnEventsAndCompletesEvenWhenLost) {
    services.tutorial = CurrentTutorial{2, "first"};
    collector->Start(GameType::Tutorial, "", true, 0);
    // A single event: a tutorial sends nothing for the cards in its deck.
    ASSERT_EQ(services.events.size(), 1u);
    EXPECT_EQ(services.events[0].first, AnalyticEvents::TutorialBattleStart);
    // The code joins the tutorial's number and its name with an underscore.
    EXPECT_EQ(std::get<std::string>(*services.events[0].second.Find("Code")), "2_first");
    EXPECT_TRUE(fps->IsActive());
    Finish(0, false);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::TutorialBattleFinish);
    EXPECT_EQ(services.events.back().second.Names(), (std::vector<std::string>{"Code", "Battle outcome", "Battle length", "Graphic quality"}));
    // The battle was lost, yet the tutorial is completed, and neither a loss nor a battle-end meta
    // call is recorded.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"fps", "complete tutorial"}));
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(finishes.empty());
    // Unlike other battles, a finished tutorial keeps its type.
    EXPECT_EQ(collector->CurrentGameType(), GameType::Tutorial);
    // With no tutorial battle in progress, the same start counts as a repeat.
    services.battleInProgress = false;
    collector->Start(GameType::Tutorial, "", true, 0);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::TutorialBattleRepeat);
}

// The switch silences the events of the battle together with the start, finish and request id
// calls. The win, the meta call and the frame figures are still recorded, and both signals still
// go out.
TEST_F(Statistics, WithTheSwitchOffOnlyTheSignalsAndTutorialEventsRemain) {
    collector->isAnalyticsEnabled = false;
    collector->Start(GameType::Multiplayer, "", false, 100);
    collector->SetEnemyArmyInfo(8, 10, 9, false);
    Finish(0, true);
    EXPECT_TRUE(services.events.empty());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"fps", "win", "meta 0 7"}));
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(finishes.size(), 1u);
    // A quality change is not covered by the switch and is sent even while it is off.
    services.qualityHandler(1, 3);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::GraphicQualityChangedInBattle);
}

// The extra event depends on the battles already played: zero gives the first and two give the
// third. From three on there is none, so the general start event is the last one sent.
TEST_F(Statistics, TheFourthMatchmadeBattleSendsOnlyTheBattleStart) {
    for (const auto& [battles, extra] : {std::pair{0, AnalyticEvents::BattleStart1}, std::pair{2, AnalyticEvents::BattleStart3}}) {
        services.events.clear();
        services.battles = battles;
        // A fresh collector for each case, because the battles here are never finished and would
        // leave their facts behind.
        BattleStatisticsCollector c(hub, services, *fps);
        c.Start(GameType::Multiplayer, "", false, 0);
        c.SetEnemyArmyInfo(8, 10, 9, false);
        EXPECT_EQ(services.events.back().first, extra);
    }
    services.events.clear();
    services.battles = 3;
    BattleStatisticsCollector c(hub, services, *fps);
    c.Start(GameType::Multiplayer, "", false, 0);
    c.SetEnemyArmyInfo(8, 10, 9, false);
    EXPECT_EQ(services.events.back().first, AnalyticEvents::BattleStart);
}

// The rate is a floating-point division by the duration: no orders over zero seconds is not a
// number, and one order over zero seconds is infinite. Neither case stops the finish event from
// being sent.
TEST_F(Statistics, AZeroLengthBattleGivesInfiniteOrNotANumberOrdersPerMinute) {
    collector->Start(GameType::Multiplayer, "", false, 0);
    Finish(0, true, 0);
    EXPECT_TRUE(std::isnan(std::get<float>(*services.events.back().second.Find("Orders per minute"))));
    collector->Start(GameType::Multiplayer, "", false, 0);
    collector->IncrementOrdersCount();
    Finish(0, true, 0);
    EXPECT_TRUE(std::isinf(std::get<float>(*services.events.back().second.Find("Orders per minute"))));
}

// A tutorial is current, but the battle is a training one. The type of the battle decides whether
// the code is filled in, not the presence of a tutorial.
TEST_F(Statistics, AQualityChangeOutsideATutorialHasAnEmptyTutorialCode) {
    services.tutorial = CurrentTutorial{1, "t"};
    collector->Start(GameType::Training, "", false, 0);
    services.qualityHandler(1, 3);
    const BattleInfo& info = services.events.back().second;
    EXPECT_EQ(info.Names(), (std::vector<std::string>{"Old", "New", "Battery level", "Battle request id", "Tutorial code"}));
    EXPECT_EQ(std::get<std::string>(*info.Find("Tutorial code")), "");
}

TEST_F(Statistics, ARestartForgetsTheBattleAndDisposalEndsTheSubscriptions) {
    collector->Start(GameType::Multiplayer, "", false, 0);
    // A restart drops the battle without finishing it, which also stops the frame counter.
    hub.Fire(GameRestartedSignal{});
    EXPECT_EQ(collector->CurrentGameType(), GameType::None);
    EXPECT_TRUE(collector->Info().Empty());
    EXPECT_FALSE(fps->IsActive());
    collector->Dispose();
    // The quality handler lies outside the hub, so disposal has to remove it separately.
    EXPECT_TRUE(services.qualityHandlerRemoved);
    collector->Start(GameType::Multiplayer, "", false, 0);
    hub.Fire(GameRestartedSignal{});
    // The second restart no longer reaches the collector, so the battle begun after disposal keeps
    // its type.
    EXPECT_EQ(collector->CurrentGameType(), GameType::Multiplayer);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Statistics

namespace Halvrek::Client::Battle::Statistics {
namespace {

// Card plays count as orders, as squad orders do: three of each over a 90-second battle are four a minute.
TEST_F(Statistics, PlayedCardsCountAsOrdersInTheOrdersPerMinute) {
    collector->Start(GameType::Multiplayer, "", false, 0);
    // Each round adds one order through the signal and one through the direct call, six in all.
    for (int i = 0; i < 3; ++i) {
        hub.Fire(CardAppliedSignal{});
        collector->IncrementOrdersCount();
    }
    EXPECT_EQ(collector->OrdersCount(), 6);
    // Six orders over 90 seconds are four a minute. Finishing reads the count but does not clear
    // it, which is why it is still six further down.
    Finish(0, true, 90);
    EXPECT_FLOAT_EQ(std::get<float>(*services.events.back().second.Find("Orders per minute")), 4);
    collector->Dispose();
    hub.Fire(CardAppliedSignal{});
    EXPECT_EQ(collector->OrdersCount(), 6) << "a disposed collector counts no more";
    // Starting works even after disposal, because it is a direct call and needs no subscription.
    collector->Start(GameType::Multiplayer, "", false, 0);
    EXPECT_EQ(collector->OrdersCount(), 0) << "a battle's start clears the count";
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Statistics
