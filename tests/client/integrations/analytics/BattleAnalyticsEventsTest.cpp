// The battle events of the analytics catalogue and their start and finish parameter sets.
#include "client/integrations/analytics/BattleAnalyticsEvents.h"

#include <gtest/gtest.h>

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Analytics;
using Client::AnalyticEvents;

// Checks the parameter sets built for the start and finish of a battle and which events each game
// type sends. The receiver here is ready from the start, so the director initialises in the
// fixture's constructor and events arrive without a frame being run. It logs event names in order
// and keeps the parameters of the latest enum-keyed event that had a dictionary.
struct Names final : IAnalyticsReceiver {
    bool IsInitialized() override { return true; }
    void Initialize(const std::string&) override {}
    void ForcePush() override { log.push_back("push"); }
    void SendEvent(AnalyticEvents key, const AnalyticParameters& d) override {
        log.push_back(AnalyticsDirector::GetEventName(key));
        // Copied, because the reference is only good for the duration of the call and the tests
        // look at the values afterwards.
        last = d;
    }
    void SendEvent(AnalyticEvents key, const std::string&) override { log.push_back(AnalyticsDirector::GetEventName(key)); }
    void SendEvent(AnalyticEvents key) override { log.push_back(AnalyticsDirector::GetEventName(key)); }
    void SendEvent(const std::string& key) override { log.push_back(key); }
    void SendEvent(const std::string& key, const AnalyticParameters&) override { log.push_back(key); }
    std::vector<std::string> log;
    AnalyticParameters last;
};

class BattleAnalyticsEventsTest : public ::testing::Test {
protected:
    BattleAnalyticsEventsTest() {
        // The user id has to be set before Initialize, otherwise the director would hold the
        // events back.
        director.UserId = "U";
        director.Initialize();
    }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle-analytics"};
    std::shared_ptr<Names> names = std::make_shared<Names>();
    AnalyticsDirector director{{names}, hub, loop};
    const AnalyticEnum mode{0, "FlagCapture"};
};

TEST_F(BattleAnalyticsEventsTest, TheStartSetsFiguresAndDeltas) {
    BattleStartFigures f;
    f.battleRequestId = "req";
    f.trophies = 120;
    f.opponentRating = 150;
    f.armyCost = 30;
    f.opponentArmyCost = 28;
    f.squadsCount = 3;
    f.armyLevel = 17;
    f.opponentArmyLevel = 20;
    f.battlesCount = 4;
    const AnalyticParameters set = BattleStartSet(f);
    // std::get throws if the variant holds another type, so these lines fix the type of each value
    // as well: the army cost is text, its delta a float.
    EXPECT_EQ(std::get<std::string>(*set.Find("Enemy type")), "human");
    EXPECT_EQ(std::get<std::string>(*set.Find("Bot level")), "n/a");
    // Deltas are own figure minus opponent's: 120 - 150 = -30 here, and 17 - 20 = -3 for the army
    // level. The average is 17 / 3 rounded to two decimals, and the battle number is the count of
    // earlier battles plus one.
    EXPECT_EQ(std::get<int32_t>(*set.Find("Trophies delta")), -30);
    EXPECT_EQ(std::get<std::string>(*set.Find("Army cost")), "30");
    EXPECT_DOUBLE_EQ(std::get<double>(*set.Find("Average army level")), 5.67);
    EXPECT_EQ(std::get<int32_t>(*set.Find("Battle number")), 5);
    EXPECT_FLOAT_EQ(std::get<float>(*set.Find("Army cost delta")), 2);
    EXPECT_EQ(std::get<int32_t>(*set.Find("Army level delta")), -3);
    f.enemyIsBot = true;
    f.botLevel = "7";
    EXPECT_EQ(std::get<std::string>(*BattleStartSet(f).Find("Bot level")), "7");
}

TEST_F(BattleAnalyticsEventsTest, WhichEventsABattleStartSendsForItsTypeAndCount) {
    struct Case {
        AnalyticsGameType type;
        int32_t count;
        std::vector<std::string> log;
    };
    const std::vector<std::string> deck{"a", "b"};
    // The count is of battles already played, so 0 adds "Battle start1" and 2 adds "Battle
    // start3", while 3 is past the last numbered event. Training and friendly battles get no
    // numbered event even at 0, and the tutorial sends nothing, not even its cards.
    const Case cases[] = {
        {AnalyticsGameType::Multiplayer, 0, {"Battle start", "Battle start1", "Card used", "Card used"}},
        {AnalyticsGameType::FakeMultiplayer, 2, {"Battle start", "Battle start3", "Card used", "Card used"}},
        {AnalyticsGameType::Multiplayer, 3, {"Battle start", "Card used", "Card used"}},
        {AnalyticsGameType::Training, 0, {"Training start", "Card used", "Card used"}},
        {AnalyticsGameType::Friendly, 0, {"Friendly battle start", "Card used", "Card used"}},
        {AnalyticsGameType::Tutorial, 0, {}},
    };
    for (const Case& c : cases) {
        names->log.clear();
        SendBattleStart(director, c.type, c.count, AnalyticParameters{{"Battle request id", std::string("r")}}, deck, mode);
        EXPECT_EQ(names->log, c.log);
    }
    // The tutorial case ran last but sent nothing, so this is still the second card of the
    // friendly battle.
    EXPECT_EQ(std::get<std::string>(*names->last.Find("card id")), "b");
}

TEST_F(BattleAnalyticsEventsTest, TheFinishCarriesBothSetsAndIsFollowedByAPushOnlyForMultiplayer) {
    AnalyticParameters set{{"Battle request id", std::string("r")}};
    BattleFinishFigures finish;
    finish.outcome = "Win";
    finish.lengthSeconds = 120;
    finish.orders = 30;
    // Adds to the start set in place, which is how the request id gets into the finish event. 30
    // orders in 120 seconds make 15 a minute.
    AddBattleFinishSet(set, finish);
    SendBattleFinish(director, AnalyticsGameType::Multiplayer, set);
    EXPECT_EQ(names->log, (std::vector<std::string>{"Battle finish", "push"}));
    EXPECT_EQ(std::get<std::string>(*names->last.Find("Battle request id")), "r");
    EXPECT_FLOAT_EQ(std::get<float>(*names->last.Find("Orders per minute")), 15);
    names->log.clear();
    SendBattleFinish(director, AnalyticsGameType::Training, set);
    EXPECT_EQ(names->log, std::vector<std::string>{"Training finish"});

    BattleFinishFigures instant;
    instant.orders = 2;
    AddBattleFinishSet(set, instant);  // a zero-length battle has a finite rate
    // 2 orders at 120 a minute is the rate of a one-second battle. The set already held 15 under
    // this key, so adding again must replace the value.
    EXPECT_FLOAT_EQ(std::get<float>(*set.Find("Orders per minute")), 120);
}

}  // namespace
}  // namespace Halvrek::Testing
