// The rewarded ads bound for real: the mediation wrapper over this machine's service, which reaches no ad
// network, so no ad is ever ready and every watch ends as not watched, without a reward.
#include <gtest/gtest.h>

#include "client/connection/ConnectionTypes.h"
#include "client/connection/MetaModelDirector.h"
#include "client/integrations/ads/AdsDirector.h"
#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/integrations/ads/MediatedRewardedAds.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/app/composition/AdsAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace Ads = Integrations::Ads;

struct AdsServicesTest : Testing::SignedInApplicationTest {
    // The new account's settings with one auto-battle watch a day, no wait between watches.
    void GiveAdsSettings() {
        auto settings = NewGameSettings();
        SharedLogic::Source::GameSettings::Ads::AdsRewardSettings ads;
        SharedLogic::Source::GameSettings::Ads::BaseSettingsForAdsReward autoBattle;
        autoBattle.NumberOfRepeatsAvailablePerDay = 1;
        autoBattle.NumberOfRepeatsToClaimRewardPerDay = 1;
        autoBattle.AverageTimeBetweenAdsViewsPerDayInSeconds = 0;
        ads.AutoBattleSettings = autoBattle;
        settings->adsRewardSettings = ads;
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    }
    void LoadModel() {
        auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> types;
        for (const auto& t : App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList()) types.push_back(t->commandType.value_or(""));
        return types;
    }
};

TEST_F(AdsServicesTest, TheAdsServicesResolveToTheirRealClassesOnce) {
    auto& app = App();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("AdsDirector", [&] { return app.Resolve<Ads::AdsDirector>(); }, typeid(Ads::AdsDirector)),
        row("IAdsProvider", [&] { return app.Resolve<Ads::IAdsProvider>(); }, typeid(Ads::MediatedRewardedAds)),
        row("IRewardedAdService", [&] { return app.Resolve<Ads::IRewardedAdService>(); }, typeid(NoAdNetworkService)),
        row("AdsRewardsDirector", [&] { return app.Resolve<Ads::AdsRewardsDirector>(); }, typeid(Ads::AdsRewardsDirector)),
    };
    Testing::ExpectRealAndSingle(table);
}

// The machine's mediation service has no network: given placement settings the wrapper initialises it,
// its loads find no fill and are retried after 2 s, and a show ends at once as not ready.
TEST_F(AdsServicesTest, OverTheServiceWithoutANetworkNoAdIsEverReady) {
    NoAdNetworkService service(loop);
    Ads::RewardedAdsSettings settings;
    settings.sdkKey = std::string(86, 'A');
    settings.adUnitId = "0123456789abcdef";
    ASSERT_TRUE(settings.IsValid());
    Ads::MediatedRewardedAds ads(service, loop, settings);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(service.LoadRequests(), 1);
    EXPECT_FALSE(ads.ReadyToWatchRewarded());
    EXPECT_EQ(ads.RewardedRetryAttempt(), 1);
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_EQ(service.LoadRequests(), 2) << "retried after two seconds";
    auto shown = ads.ShowRewardedAd();
    ASSERT_TRUE(shown.IsDone());
    EXPECT_FALSE(shown.Get().isSuccess);
    EXPECT_EQ(shown.Get().error, std::string(Ads::AdNotReadyError));
}

// Its Initialize ran when the application started: every installed model is checked for a new day.
TEST_F(AdsServicesTest, TheRewardsDirectorChecksEveryInstalledModelForANewDay) {
    const std::string check = "Halvrek.SharedLogic.MetaModels.Commands.Ads.CheckAdsRewardsCommand";
    const auto before = Sent();
    EXPECT_EQ(std::count(before.begin(), before.end(), check), 0);
    LoadModel();
    const auto sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), check), 1);
}

// The watch is allowed by the rules, so the show is asked for; with no ad it ends as not watched: the
// status goes up and down again, the completion carries the failure, no view is counted, no reward.
TEST_F(AdsServicesTest, AWatchWithNoAdEndsAsNotWatched) {
    GiveAdsSettings();
    LoadModel();
    auto& hub = *App().Hub();
    std::vector<bool> status;
    std::vector<Ads::WatchAdsCompleteSignal> completed;
    int watched = 0;
    auto s1 = hub.Subscribe<Network::OnAdsStatusChangeSignal>(
        std::function<void(const Network::OnAdsStatusChangeSignal&)>([&](const Network::OnAdsStatusChangeSignal& s) { status.push_back(s.IsShow); }));
    auto s2 = hub.Subscribe<Ads::WatchAdsCompleteSignal>(
        std::function<void(const Ads::WatchAdsCompleteSignal&)>([&](const Ads::WatchAdsCompleteSignal& s) { completed.push_back(s); }));
    auto s3 = hub.Subscribe<Ads::WatchAdsSignal>([&] { ++watched; });
    auto rewards = App().Resolve<Ads::AdsRewardsDirector>();
    EXPECT_FALSE(App().Resolve<Ads::AdsDirector>()->ReadyToWatchRewarded());
    ASSERT_TRUE(rewards->CanShowAds(Ads::AdsRewardType::AutoBattle));
    const size_t sent = Sent().size();

    bool claimed = false;
    auto watch = rewards->ClaimAdsReward(Ads::AdsRewardType::AutoBattle, [&] { claimed = true; });
    ASSERT_TRUE(FramesUntil([&] { return watch.IsCompleted(); }, 5));
    EXPECT_TRUE(watch.IsCompletedSuccessfully());
    EXPECT_EQ(status, (std::vector<bool>{true, false}));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Place, Ads::AdsRewardType::AutoBattle);
    EXPECT_FALSE(completed[0].Result.isSuccess);
    EXPECT_EQ(completed[0].Result.error, std::string(Ads::AdNotReadyError));
    EXPECT_FALSE(claimed);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(rewards->CountClaimToday(Ads::AdsRewardType::AutoBattle), 0);
    EXPECT_EQ(Sent().size(), sent); // no view, no reward command
    EXPECT_TRUE(rewards->CanShowAds(Ads::AdsRewardType::AutoBattle)); // the allowance is untouched
}

} // namespace
} // namespace Halvrek::Client
