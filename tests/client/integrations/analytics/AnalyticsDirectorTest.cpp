// The analytics front end: event names, holding back and replaying events, force pushes and the
// events it builds from signals and purchases.
#include "client/integrations/analytics/AnalyticsDirector.h"

#include <gtest/gtest.h>

#include "client/integrations/ads/ShowAdResult.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/shop/PurchasableProduct.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Analytics;
using Client::AnalyticEvents;

// Runs an AnalyticsDirector against two recording receivers and compares what reaches them as
// lines of text. Events come in by direct calls, by signals fired on the hub and by purchases, and
// the director hands them to both receivers. Until it has a user id, is enabled and finds both
// receivers ready, it holds events back; later it replays them in the order they were sent. Tests
// that start after that point set the user id, call Initialize and clear the log, so that the init
// line stays out of the expected list.
struct Recorder final : IAnalyticsReceiver {
    bool IsInitialized() override { return ready; }
    void Initialize(const std::string& userId) override { log.push_back("init " + userId); }
    void ForcePush() override { log.push_back("push"); }
    void SendEvent(AnalyticEvents key, const AnalyticParameters& d) override { Record(AnalyticsDirector::GetEventName(key), &d); }
    void SendEvent(AnalyticEvents key, const std::string& v) override { log.push_back(AnalyticsDirector::GetEventName(key) + "=" + v); }
    void SendEvent(AnalyticEvents key) override { Record(AnalyticsDirector::GetEventName(key), nullptr); }
    // The quotes mark an event sent under a free string, so 'Custom' in a log can't be mistaken
    // for a name derived from an enum key.
    void SendEvent(const std::string& key) override { Record("'" + key + "'", nullptr); }
    void SendEvent(const std::string& key, const AnalyticParameters& d) override { Record("'" + key + "'", &d); }
    // A null pointer means the event came without parameters. An empty dictionary yields the same
    // line, the bare name, so the log can't tell these two cases apart.
    void Record(const std::string& name, const AnalyticParameters* d) {
        std::string line = name;
        if (d)
            for (const auto& [k, v] : d->Entries()) {
                line += " " + k + ":";
                // The variant holds one alternative at a time, so at most one of these four tests
                // adds text. A float or double would leave the key with nothing after its colon.
                if (auto* s = std::get_if<std::string>(&v)) line += *s;
                if (auto* i = std::get_if<int32_t>(&v)) line += std::to_string(*i);
                if (auto* b = std::get_if<bool>(&v)) line += *b ? "true" : "false";
                if (auto* e = std::get_if<AnalyticEnum>(&v)) line += e->name;
            }
        log.push_back(line);
    }
    bool ready = true;
    std::vector<std::string> log;
};

class AnalyticsDirectorTest : public ::testing::Test {
protected:
    AnalyticsDirectorTest() {
        // Signals are declared before the director is built because it listens from construction
        // on: the tests fire level-up and user id signals without having called Initialize.
        hub.DeclareSignal<Client::AnalyticSignal>();
        hub.DeclareSignal<Client::TrophyRoadLevelUpSignal>();
        hub.DeclareSignal<Client::Integrations::Ads::WatchAdsCompleteSignal>();
        hub.DeclareSignal<Client::CustomAnalyticSignal>();
        hub.DeclareSignal<Client::CardUnlockAnalyticSignal>();
        hub.DeclareSignal<Client::ClaimRewardAnalyticSignal>();
        hub.DeclareSignal<Client::ChangeConnectionStateSignal>();
        hub.DeclareSignalWithId<std::string>(AnalyticsDirector::UpdateUserIdSignalId);
        // The arena is passed as a function, so the director can ask for the current value when it
        // builds an event instead of keeping the one from construction.
        director = std::make_unique<AnalyticsDirector>(std::vector<std::shared_ptr<IAnalyticsReceiver>>{first, second}, hub, loop,
                                                       [this] { return arena; });
    }
    // Order matters here: the hub's initialiser needs the loop, and the director comes last so
    // that it is destroyed before the hub and loop it was given.
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "analytics"};
    std::shared_ptr<Recorder> first = std::make_shared<Recorder>(), second = std::make_shared<Recorder>();
    int32_t arena = 2;
    std::unique_ptr<AnalyticsDirector> director;
};

TEST(AnalyticsEventNames, CapitalsAfterTheFirstBecomeABlankAndALowerCaseLetter) {
    // Digits are not capitals, so BattleStart1 becomes "Battle start1" with no blank before the 1.
    const std::pair<AnalyticEvents, const char*> cases[] = {
        {AnalyticEvents::BattleStart, "Battle start"},
        {AnalyticEvents::BattleStart1, "Battle start1"},
        {AnalyticEvents::GraphicQualityChangedInBattle, "Graphic quality changed in battle"},
        {AnalyticEvents::Disconnected, "Disconnected"},
        {AnalyticEvents::WarpassLevel, "Warpass level"},
        {AnalyticEvents::LoadBundles, "Load bundles"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(AnalyticsDirector::GetEventName(key), name);
}

TEST_F(AnalyticsDirectorTest, EventsBeforeReadinessAreReplayedInOrderWithTheirOwnValues) {
    // One receiver that isn't ready is enough to hold events back from both, which is why the log
    // of the ready one must stay empty below.
    second->ready = false;
    director->SendEvent(AnalyticEvents::NameChange);
    // The event reports the level plus one, so 2 gives arena 3 and 5 gives arena 6. Two different
    // levels are needed: if held-back events shared one dictionary, both would replay as 6.
    hub.Fire(Client::TrophyRoadLevelUpSignal{2});
    hub.Fire(Client::TrophyRoadLevelUpSignal{5});  // rebuilds the shared dictionary
    director->SendEvent(AnalyticEvents::BattleFinish, std::string("x"));
    director->SendEvent(std::string("Custom"));
    EXPECT_TRUE(first->log.empty());
    EXPECT_EQ(director->CachedCount(), 5u);

    // The user id starts the receivers, but the backlog still waits, so "init U1" is the only line
    // so far.
    hub.FireId<std::string>(AnalyticsDirector::UpdateUserIdSignalId, std::string("U1"));
    EXPECT_EQ(first->log, std::vector<std::string>{"init U1"});
    // This frame finds the second receiver still not ready and must leave the director
    // uninitialised; the frame after the flag changes completes the start and replays the backlog.
    loop.RunFrame(0.1);
    EXPECT_FALSE(director->IsInitialized());
    second->ready = true;
    loop.RunFrame(0.1);
    ASSERT_TRUE(director->IsInitialized());
    // The push stands directly behind the battle finish and before 'Custom'. It belongs to that
    // event and keeps its place in the replay; it does not close the backlog.
    const std::vector<std::string> expected{"init U1", "Name change", "Arena unlock Arena id:3", "Arena unlock Arena id:6",
                                            "Battle finish=x", "push", "'Custom'"};
    EXPECT_EQ(first->log, expected);
    EXPECT_EQ(second->log, expected);
    EXPECT_EQ(director->CachedCount(), 0u);

    // Once initialised a new user id changes nothing.
    hub.FireId<std::string>(AnalyticsDirector::UpdateUserIdSignalId, std::string("U2"));
    EXPECT_EQ(director->UserId, "U1");
}

TEST_F(AnalyticsDirectorTest, NothingIsDispatchedWhileDisabledOrWithoutAUserId) {
    // No user id has been set yet, so the receivers must not even see an init call.
    director->Initialize();
    EXPECT_TRUE(first->log.empty());
    director->enabled = false;
    director->UserId = "U";
    director->Initialize();
    // A disabled director still keeps the event in its cache, hence the count of one.
    director->SendEvent(AnalyticEvents::BattleStart);
    EXPECT_TRUE(first->log.empty());
    EXPECT_EQ(director->CachedCount(), 1u);
}

TEST_F(AnalyticsDirectorTest, TheHeldBackEventsAreBoundedAndTheNewestAreKept) {
    // Three more than the limit, so the oldest three, e0 to e2, have to make room and are counted
    // as dropped.
    const size_t sent = AnalyticsDirector::MaxCachedEvents + 3;
    for (size_t i = 0; i < sent; ++i) director->SendEvent("e" + std::to_string(i));
    EXPECT_EQ(director->CachedCount(), AnalyticsDirector::MaxCachedEvents);
    EXPECT_EQ(director->DroppedCount(), 3u);
    hub.FireId<std::string>(AnalyticsDirector::UpdateUserIdSignalId, std::string("U1"));
    loop.RunFrame(0.1);
    ASSERT_TRUE(director->IsInitialized());
    // The extra line is "init U1" at index 0, which puts the oldest surviving event, e3, at index
    // 1.
    ASSERT_EQ(first->log.size(), AnalyticsDirector::MaxCachedEvents + 1);
    EXPECT_EQ(first->log[1], "'e3'");
    EXPECT_EQ(first->log.back(), "'e" + std::to_string(sent - 1) + "'");
}

// The catalogue's "Reward claim", "Card unlock" and "Lost connection in battle", and events under a
// name of their own.
TEST_F(AnalyticsDirectorTest, ClaimsUnlocksLostConnectionsAndCustomEventsBecomeTheirEvents) {
    director->UserId = "U";
    director->Initialize();
    loop.RunFrame(0.1);
    ASSERT_TRUE(director->IsInitialized());
    first->log.clear();
    SharedLogic::Source::RewardData::BaseReward chest;
    chest.RewardType = SharedLogic::Source::RewardData::RewardType::Chest;
    chest.Value = 1;
    // The chest carries a code and reports it. The gold reward below sets none, and its event
    // falls back to the name of the reward type, "Gold".
    chest.Code = "silver";
    SharedLogic::Source::RewardData::BaseReward gold;
    gold.RewardType = SharedLogic::Source::RewardData::RewardType::Gold;
    gold.Value = 250;
    hub.Fire(Client::ClaimRewardAnalyticSignal{chest});
    hub.Fire(Client::ClaimRewardAnalyticSignal{gold});
    // The signal has no arena; the 2 at the end of the expected line comes from the fixture's
    // arena function.
    hub.Fire(Client::CardUnlockAnalyticSignal{"archer", 3, "Rare"});
    // Both connection states are fired, yet the expected list has a single lost-connection line
    // for the pair.
    hub.Fire(Client::ChangeConnectionStateSignal{true});
    hub.Fire(Client::ChangeConnectionStateSignal{false});
    hub.Fire(Client::CustomAnalyticSignal{"Opened", {}});
    hub.Fire(Client::CustomAnalyticSignal{"Picked", {{"Card", "knight"}}});
    EXPECT_EQ(first->log, (std::vector<std::string>{
                              "Reward claim Reward type:Chest Reward amount:1 Reward code:silver",
                              "Reward claim Reward type:Gold Reward amount:250 Reward code:Gold",
                              "Card unlock Card id:archer Card amount:3 Card rarity:Rare Arena id:2",
                              "Lost connection in battle",
                              "'Opened'",
                              "'Picked' Card:knight",
                          }));
}

TEST_F(AnalyticsDirectorTest, SignalsAndPurchasesBecomeTheirEvents) {
    director->UserId = "U";
    // No frame is run here: with both receivers ready, Initialize finishes at once and the events
    // below go straight through.
    director->Initialize();
    first->log.clear();
    hub.Fire(Client::AnalyticSignal{AnalyticEvents::AvatarChange, {}});
    hub.Fire(Client::AnalyticSignal{AnalyticEvents::LoadBundles, {{"State", "Done"}}});
    namespace Ads = Client::Integrations::Ads;
    Ads::WatchAdsCompleteSignal watched;
    // The place is not always reported under its enum name: AutoBattle stays as it is, while
    // DailyDeals becomes RefreshDailyDeals.
    watched.Place = Ads::AdsRewardType::AutoBattle;
    watched.Result.isSuccess = true;
    hub.Fire(watched);
    watched.Place = Ads::AdsRewardType::DailyDeals;
    // The message is taken from the error. The successful view above still carries the Message
    // key, with nothing after it.
    watched.Result.isSuccess = false;
    watched.Result.error = "Dismissed";
    hub.Fire(watched);
    // Like a battle finish, completing the tutorial is followed by a push.
    director->SendEvent(AnalyticEvents::TutorialComplete);

    SharedLogic::Shop::PurchasableProduct gift;
    gift.productId = "gift1";
    gift.category = SharedLogic::Shop::ShopItemCategory::DailyOffers;
    gift.currency = SharedLogic::Shop::CurrencyType::Free;
    gift.price = "0";
    gift.reward = SharedLogic::Source::RewardData::BaseReward(SharedLogic::Source::RewardData::RewardType::Gold, std::nullopt, 50);
    director->PurchaseProduct(gift);
    // Currency and price stay Free and "0", so they alone don't decide the name. With the new
    // category and reward, "Claim daily gift" gives way to "Purchase" and the reward type in lower
    // case.
    gift.category = SharedLogic::Shop::ShopItemCategory::Chests;
    gift.reward = SharedLogic::Source::RewardData::BaseReward(SharedLogic::Source::RewardData::RewardType::TokenDoublers, std::nullopt, 3);
    director->PurchaseProduct(gift);
    EXPECT_EQ(first->log, (std::vector<std::string>{
                              "Avatar change",
                              "Load bundles State:Done",
                              "'WatchAds' Place:AutoBattle Status:true Message:",
                              "'WatchAds' Place:RefreshDailyDeals Status:false Message:Dismissed",
                              "Tutorial complete",
                              "push",
                              "'Claim daily gift' Product id:gift1 Category:DailyOffers Reward type:Gold Reward amount:50 Price:0 Currency:Free",
                              "'Purchase tokendoublers' Product id:gift1 Category:Chests Reward type:TokenDoublers Reward amount:3 Price:0 Currency:Free",
                          }));
}

}  // namespace
}  // namespace Halvrek::Testing
