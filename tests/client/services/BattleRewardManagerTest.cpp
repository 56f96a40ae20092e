// Battle rewards composed from what the model reports while the rewards are issued, and a battle
// left mid-way booked as a loss.
#include <gtest/gtest.h>

#include "client/services/BattleRewardManager.h"
#include "client/services/MetaSignals.h"
#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/services/ScriptedMetaModelHolder.h"

namespace Halvrek::Testing {
namespace {

namespace S = Client::SharedMetaModel::Signals;
using Client::GameType;
using Client::LocalPlayerBattleResult;

// Grants as the war pass and the trophy road would, reporting them through the model's events.
class ScriptedSystems final : public Client::IBattleRewardSystems {
public:
    explicit ScriptedSystems(SharedLogic::MetaModels::MetaModel& m) : model(m) {}
    int32_t WarPassTokens() const override { return tokens; }
    // Results are logged as enum numbers, so a win reads "tokens 0" and a loss "tokens 1". With
    // the defaults, 12 from the pool and 12 from doublers raise the balance from 100 to 124.
    void AddTokensForBattle(LocalPlayerBattleResult result) override {
        calls.push_back("tokens " + std::to_string(static_cast<int>(result)));
        tokens += pool + doublers;
        // Handlers run inside this call, so whoever asked for the tokens has heard both parts by
        // the time it returns.
        model.gameProgression->WarPassModel->OnTokensForBattleAdded.Invoke(pool, doublers);
    }
    int32_t Trophies() const override { return trophies; }
    void IssueRewardForBattle(LocalPlayerBattleResult result, Client::RewardBattleMode mode, GameType type,
                              int32_t opponentRating) override {
        calls.push_back("trophies " + std::to_string(static_cast<int>(result)) + " mode " +
                        std::to_string(static_cast<int>(mode)) + " type " + std::to_string(static_cast<int>(type)) +
                        " vs " + std::to_string(opponentRating));
        // The total changes before the event is raised, so a handler reading Trophies sees 325
        // after a default gain from 300. The gain may be negative, as in the test of an abandoned
        // battle.
        trophies += trophyGain;
        model.gameProgression->TrophyRoadModel->OnTrophyRoadRewardForBattleAdded.Invoke(trophyGain, gold);
    }
    SharedLogic::MetaModels::MetaModel& model;
    int32_t tokens = 100, pool = 12, doublers = 12, trophies = 300, trophyGain = 25, gold = 40;
    std::vector<std::string> calls;
};

class SavedStatus final : public Client::IBattleStatusStore {
public:
    std::optional<Client::BattleInfo> GetBattleStatus() const override { return info; }
    // Leaves the store empty, so a later check finds no battle to book.
    void ResetBattleStatus() override { info.reset(); }
    std::optional<Client::BattleInfo> info;
};

class BattleRewardTest : public ::testing::Test {
protected:
    // Here model() still reads owned, which is declared before systems and is therefore already
    // filled.
    BattleRewardTest() : hub(loop, "app"), systems(model()) {
        hub.DeclareSignal<Client::BattleRewardReleaseSignal>().OptionalSubscriber();
        hub.DeclareSignal<S::AddRewardForBattleTutorialMetaSignal>();
        hub.DeclareSignal<S::BattleEndMetaSignal>();
        // Adds the gold while the signal is being fired, so a balance read before and after the
        // fire differs by 30.
        tutorialReward = hub.Subscribe<S::AddRewardForBattleTutorialMetaSignal>(
            std::function<void()>([this] { playerGold += 30; }));
        battleEnd = hub.Subscribe<S::BattleEndMetaSignal>(std::function<void(const S::BattleEndMetaSignal&)>(
            [this](const auto& s) { ends.emplace_back(s.battleResult, s.battleMode); }));
        // Hands the model over, so model() must not be called afterwards. The reference kept by
        // systems still fits, because moving a unique_ptr leaves the object at its address.
        director.Install(std::move(owned));
    }
    SharedLogic::MetaModels::MetaModel& model() { return *owned; }
    Client::BattleRewardManager Manager() {
        Client::BattleRewardManager::Services services;
        // Reads the fixture's field at the time of the call, so the manager sees gold added after
        // it was made.
        services.gold = [this] { return playerGold; };
        services.experiencePoints = [] { return 0; };
        services.experienceSettings = [] { return nullptr; };
        // This mode appears as "mode 4" in the calls that systems logs.
        services.currentBattleMode = [] { return Client::RewardBattleMode::KingOfTheHill; };
        return Client::BattleRewardManager(hub, director, systems, services);
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub;
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> owned =
        std::make_unique<SharedLogic::MetaModels::MetaModel>(NewPlayerSettings());
    ScriptedMetaModelHolder director;
    ScriptedSystems systems;
    SavedStatus status;
    int32_t playerGold = 0;
    std::vector<std::pair<int32_t, int32_t>> ends;
    // Declared last and so destroyed first, before the gold and the list that their handlers write
    // to.
    Signals::SignalSubscription tutorialReward, battleEnd;
};

TEST_F(BattleRewardTest, RatedBattleRewardIsWhatTheModelReported) {
    // Built before the reward is applied, so it is already there when the manager releases one.
    Client::RewardDirector rewards(hub, systems, status, nullptr);
    auto manager = Manager();
    // Stores the rating before the battle's reward changes it: 300 here, while systems moves on to
    // 325.
    manager.CachePlayerData();
    EXPECT_EQ(manager.RatingOnStartBattle(), 300);
    const auto reward = manager.ApplyReward(LocalPlayerBattleResult::Win, GameType::Multiplayer, 310, false);
    // The total holds both parts, 12 from the pool and 12 from doublers; the doubled part is also
    // given separately below.
    EXPECT_EQ(reward.TokenReward, 24);
    EXPECT_EQ(reward.TokenDoublersUsed, 12);
    EXPECT_EQ(reward.RaitingReward, 25);
    EXPECT_EQ(reward.GoldReward, 40);
    EXPECT_EQ(systems.calls, (std::vector<std::string>{"tokens 0", "trophies 0 mode 4 type 1 vs 310"}));
    ASSERT_EQ(rewards.GetBattleRewardsToView().size(), 1u);
    EXPECT_EQ(rewards.GetBattleRewardsToView()[0], reward);
    EXPECT_EQ(rewards.GetBattleRewardsForTrophyRoadView().size(), 1u);
}

TEST_F(BattleRewardTest, TrophyGrantWithoutGoldLeavesGoldAtZero) {
    // The event is still raised, with 25 trophies and 0 gold, and a loss in a fake multiplayer
    // battle takes the same route.
    systems.gold = 0;
    auto manager = Manager();
    EXPECT_EQ(manager.ApplyReward(LocalPlayerBattleResult::Lose, GameType::FakeMultiplayer, 0, false).GoldReward, 0);
}

TEST_F(BattleRewardTest, TutorialGoldIsTheDifferenceAroundTheFireAndTrainingFiresNothing) {
    auto manager = Manager();
    // The amount is measured, not reported by the model: the balance goes from 0 to 30 around the
    // fire.
    const auto tutorial = manager.ApplyReward(LocalPlayerBattleResult::Win, GameType::Tutorial, 0, false);
    EXPECT_EQ(tutorial.GoldReward, 30);
    EXPECT_EQ(tutorial.TokenReward, 0);
    EXPECT_EQ(tutorial.RaitingReward, 0);
    EXPECT_EQ(tutorial.TokenDoublersUsed, 0);

    auto training = Manager();
    EXPECT_EQ(training.ApplyReward(LocalPlayerBattleResult::Win, GameType::Training, 0, false).GoldReward, 0);
    // With the last argument true, even a multiplayer win grants nothing.
    EXPECT_EQ(training.ApplyReward(LocalPlayerBattleResult::Win, GameType::Multiplayer, 0, true).GoldReward, 0);
    // Covers the three ApplyReward calls above: neither the tutorial, the training nor the last
    // battle reached the token and trophy systems.
    EXPECT_TRUE(systems.calls.empty());
    // Still the tutorial's 30, so the later calls did not fire the tutorial signal again.
    EXPECT_EQ(playerGold, 30);
}

TEST_F(BattleRewardTest, ABattleLeftMidWayIsBookedAsALossOnce) {
    std::vector<SharedLogic::Messages::BattleResultData> saved;
    Client::RewardDirector rewards(hub, systems, status,
                                   [&](const SharedLogic::Messages::BattleResultData& r) { saved.push_back(r); });
    // The loss costs trophies: 300 becomes 280.
    systems.trophyGain = -20;
    Client::BattleInfo info;
    info.battleMode = Client::RewardBattleMode::WinPoints;
    SharedLogic::Messages::BattleResultData result;
    // The list is optional and has to be created before players are added. The first entry turns
    // out to be the local player, the one given the trophy change.
    result.players.emplace();
    result.players->emplace_back(SharedLogic::Messages::PlayerBattleData{});
    result.players->emplace_back(SharedLogic::Messages::PlayerBattleData{});
    info.battleResultData = result;
    status.info = info;

    rewards.CheckLeavedBattle();
    // A pair of result and mode, both as numbers: 1 for the loss and 1 for WinPoints.
    EXPECT_EQ(ends, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    // The 300 equals the player's own trophies before the loss; the saved players carry no rating
    // set by this test.
    EXPECT_EQ(systems.calls, (std::vector<std::string>{"tokens 1", "trophies 1 mode 1 type 1 vs 300"}));
    const auto view = rewards.GetBattleRewardsToView();
    // Tokens and trophies arrive as two separate rewards here, where ApplyReward gave a single
    // combined one.
    ASSERT_EQ(view.size(), 2u);
    EXPECT_EQ(view[0].TokenReward, 24);
    EXPECT_EQ(view[1].RaitingReward, -20);
    ASSERT_EQ(saved.size(), 1u);
    // The saved result holds the rating from before the loss, with the change of -20 beside it.
    EXPECT_EQ((*saved[0].players)[0]->trophy, 300);
    EXPECT_EQ((*saved[0].players)[0]->trophyGained, -20);
    EXPECT_EQ((*saved[0].players)[1]->trophyGained, 0);
    EXPECT_FALSE(status.info.has_value());

    // The first call emptied the store, so this one has nothing to book.
    rewards.CheckLeavedBattle();
    EXPECT_EQ(ends.size(), 1u);
    status.info = info;
    // The same record marked as completed is dropped from the store without booking a second loss.
    status.info->battleStatus = Client::BattleStatus::Completed;
    rewards.CheckLeavedBattle();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(status.info.has_value());
}

}  // namespace
}  // namespace Halvrek::Testing
