/*
 * Connects the director to hand-set stubs and to a model that real commands change. A claim goes
 * from the director through AdsDirector to the provider and back within one call, and its signals
 * land in rig.fired and watched, where tests read them. Tests steer the rules through the stubs'
 * public fields, the settings behind Ads(), the state behind Model() and the rig's clock. The
 * stubs are not tied to the model, so a granted reward leaves their token counts as they were.
 */
#pragma once
// The ads rewards director tests' fixture: the director over the meta-services rig, a provider whose
// shows succeed at once, and six purposes' limits. Its set-up is compiled once in AdsRewardsRig.cpp.
#include <functional>
#include <string>
#include <vector>

#include "client/integrations/ads/AdsRewardsDirector.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::AdsRig {

using namespace Client::Integrations::Ads;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace AdsSettings = SharedLogic::Source::GameSettings::Ads;
using Wire::DateTime;
using Wire::TimeSpan;

// Shows succeed at once unless told otherwise.
class ImmediateProvider final : public IAdsProvider {
public:
    // Being ready at all times leaves the director's own rules as the reason for a refused show.
    bool ReadyToWatchRewarded() const override { return true; }
    int SubscribeOnReadyToWatch(std::function<void()>) override { return 1; }
    void UnsubscribeOnReadyToWatch(int) override {}
    void InitSdk() override {}
    void SetUserId(const std::string&) override {}
    // The result is already set on return, so tests run no frames. Failed shows are counted too.
    Rpc::Pending<ShowAdResult> ShowRewardedAd() override {
        ++shows;
        return Rpc::Pending<ShowAdResult>::FromValue(success ? ShowAdResult{true, std::nullopt, "unit", {}}
                                                             : ShowAdResult{false, DismissedError, "unit", {}});
    }
    void ShowDebugger() override {}
    bool success = true;
    int shows = 0;
};

struct WarPass final : IWarPassSystem {
    int32_t TokenPool() const override { return tokens; }
    int32_t MaxTokenPool() const override { return max; }
    int32_t tokens = 0, max = 5;
};
struct Quests final : IQuestDirector {
    void UpdateDailyQuest(bool considerTime) override { calls.push_back(considerTime); }
    std::vector<bool> calls;
};
struct AutoBattle final : IAutoBattleTokens {
    int32_t Tokens() const override { return tokens; }
    int32_t tokens = 0;
};

// Views per day are the product of the first two values: Limits(3, 2, 0) allows 6. An average of 0
// seconds removes the wait between views.
inline AdsSettings::BaseSettingsForAdsReward Limits(int32_t rewardsPerDay, int32_t viewsPerReward, int32_t avgSeconds) {
    AdsSettings::BaseSettingsForAdsReward s;
    s.NumberOfRepeatsAvailablePerDay = rewardsPerDay;
    s.NumberOfRepeatsToClaimRewardPerDay = viewsPerReward;
    s.AverageTimeBetweenAdsViewsPerDayInSeconds = avgSeconds;
    s.QuantitativeMeasureOfRemuneration = 2;
    return s;
}
inline AdsSettings::ConstBaseSettingsForAdsReward Chest(const std::string& code, int32_t gold, int32_t drop, int32_t life,
                                                 int32_t extraViews) {
    AdsSettings::ConstBaseSettingsForAdsReward e;
    e.Reward = BaseReward(RewardType::Gold, code, gold);
    e.DropPercentage = drop;
    e.SelfDestroyTimeInSeconds = life;
    e.AdditionalViews = extraViews;
    return e;
}

class AdsRewardsDirectorTest : public ::testing::Test {
protected:
    AdsRewardsDirectorTest();
    AdsSettings::AdsRewardSettings& Ads();
    SharedLogic::MetaModels::Ads::AdsModel& Model();
    // One watch flow that ends at once (the provider answers at once); true when the callback ran.
    bool Watch(AdsRewardType type);
    size_t FiredCount(const std::string& name) const;
    // Writes the token pool's state straight into the model, so a test can start in the middle of
    // a day without watching ads or firing commands.
    void DailyState(AdsRewardType, int32_t count, DateTime last);

    // The order of these members matters: ads is built from rig and provider, and director from
    // all of those and the stubs.
    MetaServicesRig rig;
    ImmediateProvider provider;
    AdsDirector ads{rig.hub, provider};
    WarPass warPass;
    Quests quests;
    AutoBattle autoBattle;
    AdsRewardsDirector director{rig.hub, rig, rig, rig, rig, rig, warPass, quests, ads, autoBattle};
    std::vector<WatchAdsSignal>* watched = nullptr;
};

}  // namespace Halvrek::Testing::AdsRig
