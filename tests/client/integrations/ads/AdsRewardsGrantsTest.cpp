// The ads rewards director's grants as the model shows them: the watch count, the auto-battle
// tokens, the chests' gold.
#include "meta/model/MetaModel.h"
#include "tests/client/integrations/ads/AdsRewardsRig.h"

namespace Halvrek::Testing {
namespace {

using namespace AdsRig;

// RewardsWillBeClaimed speaks of the next view: false before the first, true once one view of the
// block is done. Watch returning false on the first view means that the view was counted but the
// caller's callback did not run.
TEST_F(AdsRewardsDirectorTest, TheSecondViewOfABlockOfTwoGrantsTheReward) {
    const auto type = AdsRewardType::TokenPool;
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(type), TimeSpan::Zero);
    EXPECT_EQ(director.CountClaimToday(type), 0);
    EXPECT_EQ(director.CountViewedAdsRelativelyRewards(type), 0);
    EXPECT_EQ(director.MaxCountClaimToday(type), 3);
    EXPECT_EQ(director.CountMaxViewedAdsRelativelyRewards(type), 2);
    EXPECT_FALSE(director.RewardsWillBeClaimed(type));

    EXPECT_FALSE(Watch(type));
    EXPECT_EQ(FiredCount("RefreshCountTokensForAdsMetaSignal"), 0u);
    EXPECT_EQ(director.CountViewedAdsRelativelyRewards(type), 1);
    EXPECT_EQ(Model().TokenPool->LastDateTimeShowAds, rig.clock.now);

    EXPECT_TRUE(director.RewardsWillBeClaimed(type));
    EXPECT_TRUE(Watch(type));
    ASSERT_EQ(FiredCount("RefreshCountTokensForAdsMetaSignal"), 1u);
    // A completed block reads as 2 of 2 until another view starts the next one; it does not drop
    // back to 0 with the reward.
    EXPECT_EQ(director.CountViewedAdsRelativelyRewards(type), 2);
    EXPECT_EQ(director.CountClaimToday(type), 1);
    // The statistics and the watch signal follow the views, not the rewards, so both stand at 2
    // after a single grant.
    EXPECT_EQ(rig.model->gameStatistics->AdsWatchCount, 2);
    ASSERT_EQ(watched->size(), 2u);
    EXPECT_EQ((*watched)[1].ViewedRewardType, type);
    // The reward comes before the view is counted.
    const auto names = rig.Names();
    // The assertion above that the signal fired once also guarantees that the search finds it;
    // otherwise stepping past the result would leave the list.
    const auto refresh = std::find(names.begin(), names.end(), "RefreshCountTokensForAdsMetaSignal");
    ASSERT_NE(refresh + 1, names.end());
    EXPECT_EQ(*(refresh + 1), "AddViewAdsTokenPoolMetaSignal");
}

TEST_F(AdsRewardsDirectorTest, EachPurposeGrantsItsOwnRewardAndCountsOnItsOwnState) {
    autoBattle.tokens = 0;
    // DailyQuests: one view per reward.
    EXPECT_TRUE(Watch(AdsRewardType::DailyQuests));
    // The recorded false is the considerTime argument: a refresh paid for with an ad does not ask
    // the quest director to look at the time.
    EXPECT_EQ(quests.calls, std::vector<bool>{false});
    EXPECT_EQ(Model().DailyQuests->CountTodayShowAds, 1);
    // AutoBattle: the ad's tokens reach the model.
    const int32_t before = rig.model->autoBattle->Tokens;
    EXPECT_TRUE(Watch(AdsRewardType::AutoBattle));
    // The 2 is the QuantitativeMeasureOfRemuneration that Limits sets. The model's tokens are
    // separate from the autoBattle stub, whose 0 is what opens this type.
    EXPECT_EQ(rig.model->autoBattle->Tokens, before + 2);
    EXPECT_EQ(Model().AutoBattle->CountTodayShowAds, 1);
    // ShopProduct: only the caller's callback grants; the view is counted on the shop chest.
    rig.fired.clear();
    EXPECT_TRUE(Watch(AdsRewardType::ShopProduct));
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"AddViewAdsShopChestMetaSignal"}));
    EXPECT_EQ(Model().ShopChest->CountTodayShowAds, 1);
    // DailyDeals: the second view draws new deals.
    EXPECT_FALSE(Watch(AdsRewardType::DailyDeals));
    EXPECT_TRUE(Watch(AdsRewardType::DailyDeals));
    EXPECT_EQ(FiredCount("UpdateDailyDealsByRewardMetaSignal"), 1u);
}

// Draw 0 picks gold_big, whose one additional view raises the 2 of VictoryChestSettings to 3. The
// third view pays its 500 gold and also removes the chest, so afterwards the type is closed and
// its remaining life reads Zero.
TEST_F(AdsRewardsDirectorTest, AChestWithExtraViewsOpensOnItsThirdView) {
    rig.scriptedDraws = {0};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);  // gold_big: 2 + 1 views, 1 h
    const auto type = AdsRewardType::VictoryChest;
    ASSERT_TRUE(director.HasActiveConstReward(type));
    EXPECT_TRUE(director.IsConstReward(type));
    EXPECT_FALSE(director.IsConstReward(AdsRewardType::DailyDeals));
    EXPECT_EQ(director.CountMaxViewedAdsRelativelyRewards(type), 3);
    EXPECT_EQ(director.GetRemainingTimeToSelfDestroy(type), TimeSpan::FromHours(1));
    const int32_t gold = rig.model->gameResources->Gold->Value;
    EXPECT_FALSE(Watch(type));
    EXPECT_FALSE(Watch(type));
    EXPECT_TRUE(director.CanShowAds(type));
    EXPECT_TRUE(Watch(type));
    EXPECT_EQ(rig.model->gameResources->Gold->Value, gold + 500);
    EXPECT_FALSE(director.HasActiveConstReward(type));
    EXPECT_EQ(director.GetRemainingTimeToSelfDestroy(type), TimeSpan::Zero);
    EXPECT_FALSE(director.CanShowAds(type));
}

TEST_F(AdsRewardsDirectorTest, ARunOutChestIsClosedToAdsAndGrantedForFree) {
    rig.scriptedDraws = {50};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);  // gold_small, 600 s
    const auto type = AdsRewardType::VictoryChest;
    EXPECT_TRUE(director.CanShowAds(type));
    rig.clock.Advance(601);
    // The life of a chest is not cut off at zero: 600 s less 601 s gives -1 s, which tells a
    // run-out chest from no chest at all, where the answer is Zero.
    EXPECT_EQ(director.GetRemainingTimeToSelfDestroy(type), TimeSpan::FromSeconds(-1));
    EXPECT_FALSE(director.CanShowAds(type));
    const int32_t gold = rig.model->gameResources->Gold->Value;
    rig.fired.clear();
    director.ClaimConstReward();
    // The claim goes out before the chest is destroyed. The exact list also shows that a free
    // grant counts no ad view.
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"ClaimAdsVictoryChestRewardMetaSignal", "DestroyVictoryChestMetaSignal"}));
    EXPECT_EQ(rig.model->gameResources->Gold->Value, gold + 100);
    EXPECT_FALSE(director.HasActiveConstReward(type));
}

}  // namespace
}  // namespace Halvrek::Testing
