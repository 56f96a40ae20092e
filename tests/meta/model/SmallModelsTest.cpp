/*
 * Checks the small meta models one at a time: the values a new model starts with, what its
 * mutators change, and when subscribers hear of it. Mutators that take a queue add their
 * notifications to it, so those tests subscribe, mutate, look at the model at once and see the
 * handlers run in InvokePostExecutionEvents. Mutators without a queue, such as
 * SetSelectedBattleMode, call their handlers before they return. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/ads/AdsModel.h"
#include "meta/model/autobattle/AutoBattleModel.h"
#include "meta/model/battle/BattleLocationsModel.h"
#include "meta/model/battle/BattleVariantsModel.h"
#include "meta/model/common/ChangeLogModel.h"
#include "meta/model/common/GameTrigger.h"
#include "meta/model/common/MetaGameTriggers.h"
#include "meta/model/dailylogin/DailyLoginModel.h"
#include "meta/model/emoji/EmojiCollectionModel.h"
#include "meta/model/emoji/EmojiDeckSetModel.h"
#include "meta/model/statistics/GameStatistics.h"
#include "meta/model/tutorials/TutorialsModel.h"
#include "tests/meta/model/TestQueue.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using Halvrek::SharedLogic::MetaModels::Testing::TestQueue;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;

TEST(GameTriggerTest, TriggerIds) {
    using Halvrek::SharedLogic::Common::GameTrigger;
    // The ids are plain concatenation: numbers are neither padded nor checked, so -1 keeps its
    // sign, and an empty product name leaves two underscores side by side.
    EXPECT_EQ(GameTrigger::GetArenaUnlockTrigger(12), "Arena12_Unlock");
    EXPECT_EQ(GameTrigger::GetArenaRewardUnlockTrigger(3, 0), "Arena3_Reward0_Unlock");
    EXPECT_EQ(GameTrigger::GetArenaRewardUnlockTrigger(-1, 10), "Arena-1_Reward10_Unlock");
    EXPECT_EQ(GameTrigger::GetNotBoughtProductTrigger(""), "Shop__NotBought");
    EXPECT_EQ(GameTrigger::GetNotBoughtProductTrigger("pack"), "Shop_pack_NotBought");
    EXPECT_TRUE(Common::MetaGameTriggers{}.values->empty());
    EXPECT_EQ(Common::ChangeLogModel{}.LastViewedChangeLog, "");
}

TEST(GameStatisticsTest, DefaultsLosesAndSeasonStatistics) {
    GameStatisticsModel::GameStatistics s;
    EXPECT_EQ(s.DynamicsVictories, -2);
    EXPECT_EQ(s.AdsWatchCount, 0);
    EXPECT_TRUE(s.WarPassStatistics->WarPassSeasonStatisticses->empty());
    s.TotalBattles = 10;
    s.TotalVictories = 6;
    s.TotalDraw = 1;
    // Losses are what is left after wins and draws: 10 - 6 - 1 = 3.
    EXPECT_EQ(s.TotalLoses(), 3);

    auto& stats = *s.WarPassStatistics;
    EXPECT_EQ(stats.GetSeasonStatistics(2), nullptr);
    stats.CreateSeasonStatistics(2).WarTokensFromBattles = 5;
    // CreateSeasonStatistics adds an entry without looking for one of the same season, so the list
    // grows to two. The lookup returns the first match, so the 5 written before this call is still
    // found; a season without an entry gives null.
    stats.CreateSeasonStatistics(2);
    EXPECT_EQ(stats.WarPassSeasonStatisticses->size(), 2u);
    EXPECT_EQ(stats.GetSeasonStatistics(2)->WarTokensFromBattles, 5) << "the first entry wins";

    TestQueue q;
    std::vector<int32_t> seen;
    s.OnIncreaseAdsWatchCount.Subscribe([&](int32_t c) { seen.push_back(c); });
    // Both calls are made before the queue runs, so the count is already 2 when the first handler
    // is called; a value captured per call would have given 1, 2.
    s.IncreaseAdsWatchCount(q);
    s.IncreaseAdsWatchCount(q);
    q.InvokePostExecutionEvents();
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 2})) << "both read the count when they run";
}

TEST(BattleModelsTest, DefaultsAndImmediateNotifications) {
    Battle::BattleVariantsModel v;
    EXPECT_EQ(v.SelectedBattleModeId, -1);
    EXPECT_EQ(v.RewardChest, "");
    EXPECT_EQ(Battle::BattleVariantModel{}.Statistics->BotStrength, -2);
    EXPECT_EQ(Battle::BattleVariantStatisticsModel{}.BotStrength, Battle::BattleVariantStatisticsModel::MinBotStrength);

    int selected = 0;
    v.OnSelectedBattleModeUpdated.Subscribe([&] { ++selected; });
    v.SetSelectedBattleMode(3);
    v.SetSelectedBattleMode(3);
    EXPECT_EQ(selected, 2) << "re-selecting the same mode still notifies";

    Battle::BattleVariantModel mode;
    int unlocked = 0;
    mode.OnUnlocked.Subscribe([&] { ++unlocked; });
    mode.Unlock();
    EXPECT_TRUE(mode.IsUnlocked);
    EXPECT_EQ(unlocked, 1);

    Battle::BattleLocationsModel locations;
    int updated = 0;
    locations.OnUpdated.Subscribe([&] { ++updated; });
    Battle::BattleLocationModel loc;
    loc.Code = "desert";
    locations.AddLocations({loc});
    EXPECT_EQ(updated, 1);
    EXPECT_EQ((*locations.Locations)[0]->Code, "desert");
}

TEST(TutorialsModelTest, AddingAndCompletingAreQueued) {
    Tutorials::TutorialsModel t;
    TestQueue q;
    std::vector<std::string> log;
    t.OnUpdated.Subscribe([&] { log.push_back("updated"); });
    t.OnTutorialCompleted.Subscribe([&](int32_t i) { log.push_back("done " + std::to_string(i)); });
    Tutorials::TutorialModel first;
    first.Code = "intro";
    t.AddTutorials(t.BattleTutorials, {first}, q);
    ASSERT_EQ(t.BattleTutorials->size(), 1u);
    EXPECT_TRUE(t.LobbyTutorials->empty());
    (*t.BattleTutorials)[0]->OnCompleted.Subscribe([&] { log.push_back("completed"); });
    (*t.BattleTutorials)[0]->Complete(q);
    // Complete raises the event of the one tutorial; the event of the whole model needs this
    // separate call, which hands its index on to the handler. The log shows them in the order they
    // were queued.
    t.InvokeOnTutorialCompleted(0, q);
    EXPECT_TRUE(log.empty());
    q.InvokePostExecutionEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"updated", "completed", "done 0"}));
}

TEST(EmojiModelsTest, UnlockedNeedsAvailabilityAndNewSlotsHaveNoCode) {
    Emoji::EmojiCollectionModel c;
    c.Emojies->emplace_back(Emoji::EmojiModel("smile", false, true));
    EXPECT_FALSE(c.IsEmojiUnlocked("smile"));
    (*c.Emojies)[0]->Unlock();
    EXPECT_TRUE(c.IsEmojiUnlocked("smile"));
    EXPECT_FALSE(c.IsEmojiUnlocked("frown"));

    // The deck set takes a settings type by the names of its members, so a local one will do. With
    // two decks of three slots, index 2 below is the last slot.
    struct DeckLayout {
        int32_t DeckCount = 2;
        int32_t SlotCount = 3;
    };
    struct EmojiSettings {
        Box<DeckLayout> DeckSettings = DeckLayout{};
    } settings;
    Emoji::EmojiDeckSetModel decks(settings);
    EXPECT_EQ(decks.CurrentDeckId, 0);
    ASSERT_EQ(decks.Decks->size(), 2u);
    const auto& slot = *(*decks.GetCurrentDeck().Slots)[2];
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_FALSE(slot.Code.has_value()) << "no code at all, not the empty text";

    TestQueue q;
    // SetId does not compare the id with the number of decks: 5 is stored although the decks are 0
    // and 1, and the range check comes with the GetCurrentDeck call.
    decks.SetId(5, q);
    EXPECT_THROW((void)decks.GetCurrentDeck(), std::out_of_range);
}

TEST(AdsModelTest, DailyStatesLeaveOutTheVictoryChest) {
    Ads::AdsModel ads;
    auto daily = ads.GetAllDailyRewardStates();
    // Pointers are compared, so the result must be the model's own states in this order. Positions
    // are fixed: after DailyDeals is reset, place 1 holds null and the later states do not move
    // up.
    const std::array<Ads::BaseAdsRewardState*, 5> expected{ads.TokenPool.Get(), ads.DailyDeals.Get(),
                                                           ads.DailyQuests.Get(), ads.ShopChest.Get(),
                                                           ads.AutoBattle.Get()};
    EXPECT_EQ(daily, expected);
    for (auto* s : daily) EXPECT_NE(s, ads.VictoryChest.Get());
    EXPECT_FALSE(ads.VictoryChestState->ActiveReward.HasValue());
    ads.DailyDeals.Reset();
    EXPECT_EQ(ads.GetAllDailyRewardStates()[1], nullptr) << "a null state stays null";
}

TEST(AutoBattleModelTest, TokensAndTheSubscribersOfTheMoment) {
    AutoBattle::AutoBattleModel m;
    EXPECT_EQ(m.DateLastUpdateDailyTokens.Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(m.ActiveBattleGuid, "");

    TestQueue q;
    m.AddTokens(1, q);
    EXPECT_TRUE(q.actions.empty()) << "nobody listens: nothing is queued";

    std::vector<std::string> log;
    m.OnUpdatedTokens.Subscribe([&] { log.push_back("tokens"); });
    m.OnCanActivate.Subscribe([&](bool b) { log.push_back(b ? "can" : "cannot"); });
    // With the counter at 0 the battle still starts: the guid is stored and both events are
    // queued, the token event first.
    m.Tokens = 0;
    m.UseTokenForBattle("battle-1", q);
    m.OnUpdatedTokens.Subscribe([&] { log.push_back("late"); });  // after the call: not told
    EXPECT_EQ(m.Tokens, 0) << "no token left: the counter stays at 0 instead of reaching -1";
    EXPECT_EQ(m.ActiveBattleGuid, "battle-1");
    q.InvokePostExecutionEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"tokens", "can"}));
    m.Tokens = 2;
    m.UseTokenForBattle("battle-2", q);
    EXPECT_EQ(m.Tokens, 1);
}

TEST(DailyLoginModelTest, CyclesStartAtMidnightOfTheCreationDay) {
    DailyLogins::DailyLoginModel m;
    EXPECT_EQ(m.RewardIteration, -1);
    EXPECT_FALSE(m.ActiveRewards.has_value());
    TestQueue q;
    // ActiveRewards has no value until CreateNewRewardsStates has run, so calls that need the
    // rewards throw before that.
    EXPECT_THROW(m.UnlockReward(0, q), NullReferenceError);
    EXPECT_THROW(m.ResetActiveRewardsStates(DateTime(2024, 1, 1), q), NullReferenceError);

    int updates = 0;
    m.OnUpdateDailyLoginModel.Subscribe([&] { ++updates; });
    // The start date keeps the day alone: 23:59 UTC on 9 June becomes 00:00 on 9 June with kind
    // Unspecified. A creation raises RewardIteration by one, here from -1 to 0.
    m.CreateNewRewardsStates(DateTime(2024, 6, 9, 23, 59, 0, DateTimeKind::Utc), 3, 2, q);
    EXPECT_EQ(m.RewardIteration, 0);
    EXPECT_EQ(m.CurrentSettingsIndex, 2);
    EXPECT_EQ(m.StartActivationDate, DateTime(2024, 6, 9));
    EXPECT_EQ(m.StartActivationDate.Kind(), DateTimeKind::Unspecified);
    ASSERT_EQ(m.ActiveRewards->size(), 3u);

    m.UnlockReward(1, q);
    m.ObtainReward(1, q);
    EXPECT_THROW(m.ObtainReward(3, q), std::out_of_range);
    EXPECT_TRUE((*m.ActiveRewards)[1]->IsObtained && (*m.ActiveRewards)[1]->IsUnlocked);

    // A reset starts the same cycle again: new start day, same iteration and reward count, and
    // reward 1 no longer obtained.
    m.ResetActiveRewardsStates(DateTime(2024, 6, 12, 8, 0, 0), q);
    EXPECT_EQ(m.StartActivationDate, DateTime(2024, 6, 12));
    EXPECT_EQ(m.RewardIteration, 0);
    EXPECT_EQ(m.ActiveRewards->size(), 3u);
    EXPECT_FALSE((*m.ActiveRewards)[1]->IsObtained);

    // Zero rewards give a list that is present but empty, unlike the unset list of a new model.
    m.CreateNewRewardsStates(DateTime(2024, 6, 20), 0, 0, q);
    EXPECT_EQ(m.RewardIteration, 1);
    EXPECT_TRUE(m.ActiveRewards.has_value() && m.ActiveRewards->empty());
    q.InvokePostExecutionEvents();
    // Five calls succeeded after the subscription: create, unlock, obtain, reset, create. The
    // ObtainReward(3) that threw queued nothing.
    EXPECT_EQ(updates, 5);
}
