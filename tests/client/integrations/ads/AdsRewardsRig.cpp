// The ads rewards director tests' fixture, compiled once for both test files.
#include "tests/client/integrations/ads/AdsRewardsRig.h"

#include "client/connection/ConnectionTypes.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/CommandRoutes.h"

namespace Halvrek::Testing::AdsRig {

AdsRewardsDirectorTest::AdsRewardsDirectorTest() {
    RouteAdsCommands(rig);
    // Their commands need war-pass and shop settings this fixture does not give.
    rig.recordOnly = {"RefreshCountTokensForAdsMetaSignal", "UpdateDailyDealsByRewardMetaSignal"};
    rig.Declare<Client::Network::OnAdsStatusChangeSignal>();
    rig.Declare<WatchAdsCompleteSignal>();
    watched = &rig.Record<WatchAdsSignal>();

    AdsSettings::AdsRewardSettings ads;
    ads.TokenPoolSettings = Limits(3, 2, 0);
    ads.DailyDealsSettings = Limits(3, 2, 0);
    ads.DailyQuestsSettings = Limits(1, 1, 0);
    ads.ShopChestSettings = Limits(5, 1, 0);
    ads.AutoBattleSettings = Limits(2, 1, 0);
    ads.VictoryChestSettings = Limits(1, 2, 0);
    ads.VictoryChestConstSettings.emplace();
    ads.VictoryChestConstSettings->emplace_back(Chest("gold_small", 100, 100, 600, 0));
    ads.VictoryChestConstSettings->emplace_back(Chest("gold_big", 500, 10, 3600, 1));
    rig.settings.adsRewardSettings = ads;
    director.Initialize();
    rig.Install();
}

AdsSettings::AdsRewardSettings& AdsRewardsDirectorTest::Ads() { return *rig.settings.adsRewardSettings; }

SharedLogic::MetaModels::Ads::AdsModel& AdsRewardsDirectorTest::Model() { return *rig.model->adsModel; }

// One watch flow that ends at once (the provider answers at once); true when the callback ran.
bool AdsRewardsDirectorTest::Watch(AdsRewardType type) {
    bool claimed = false;
    auto task = director.ClaimAdsReward(type, [&] { claimed = true; });
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return claimed;
}

size_t AdsRewardsDirectorTest::FiredCount(const std::string& name) const {
    size_t n = 0;
    for (const auto& f : rig.fired) n += f.name == name;
    return n;
}

void AdsRewardsDirectorTest::DailyState(AdsRewardType, int32_t count, DateTime last) {
    Model().TokenPool->CountTodayShowAds = count;
    Model().TokenPool->LastDateTimeShowAds = last;
}

}  // namespace Halvrek::Testing::AdsRig
