/*
 * Runs the ad commands against the player's AdsModel, which holds one view counter per ad
 * placement plus the state of the victory chest on offer. View commands raise a counter and the
 * statistics; the reset commands clear counts or move the last-view times that waits are measured
 * from. The chest goes through create, then claim or destroy, with ActiveReward marking whether
 * one is on offer. Paying out is separate from counting: a view command grants nothing by itself.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "meta/model/MetaModel.h"
#include "meta/rules/commands/ads/AddViewAdsAutoBattleCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyDealsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyQuestsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsShopChestCommand.h"
#include "meta/rules/commands/ads/AddViewAdsTokenPoolCommand.h"
#include "meta/rules/commands/ads/AddViewAdsVictoryChestCommand.h"
#include "meta/rules/commands/ads/AdsRewardAmount.h"
#include "meta/rules/commands/ads/CheckAdsRewardsCommand.h"
#include "meta/rules/commands/ads/ClaimAdsVictoryChestRewardCommand.h"
#include "meta/rules/commands/ads/CreateNewVictoryChestCommand.h"
#include "meta/rules/commands/ads/DestroyVictoryChestCommand.h"
#include "meta/rules/commands/ads/RefreshCountTokensForAdsCommand.h"
#include "meta/rules/commands/ads/ResetAllAdsCommand.h"
#include "meta/rules/commands/ads/SkipAllRecoveryTimeCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

namespace {

using MetaModels::Ads::AdsModel;
using MetaModels::Ads::BaseAdsRewardState;
using MetaModels::Ads::ConstAdsRewardState;
using Source::GameSettings::Ads::ConstBaseSettingsForAdsReward;

// Fills an empty member with a default value and returns a reference into the model, so writes
// through it change the player's state directly.
template <class T>
T& Ensure(Box<T>& member) {
    if (!member) member = T{};
    return *member;
}

// The five daily counters and then the victory-chest counter; null where the model holds none.
std::array<BaseAdsRewardState*, 6> AllCounters(AdsModel& ads) {
    // The daily list leaves the victory chest out, so it is appended here for commands that must
    // reach all six.
    const auto daily = ads.GetAllDailyRewardStates();
    return {daily[0], daily[1], daily[2], daily[3], daily[4], ads.VictoryChest.Get()};
}

}  // namespace

// ---- views ------------------------------------------------------------------------------------

void BaseAddViewAdCommand::AddViewTo(BaseAdsRewardState& rewardState) {
    // Fetched before the counter is touched, so missing statistics cannot leave a view counted in
    // one place only.
    auto& statistics = *metaModel().gameStatistics;
    rewardState.CountTodayShowAds = SettingsLookup::WrappingAdd(rewardState.CountTodayShowAds, 1);
    rewardState.LastDateTimeShowAds = viewingDate;
    statistics.IncreaseAdsWatchCount(*this);
}

// The pointer to member lets one routine serve every placement: each Execute below only names its
// counter.
void BaseAddViewAdCommand::CountView(Box<BaseAdsRewardState> AdsModel::*member) {
    auto& ads = *metaModel().adsModel;
    (void)*metaModel().gameStatistics;  // fails before the counter is created
    AddViewTo(Ensure(ads.*member));
}

void AddViewAdsTokenPoolCommand::Execute() { CountView(&AdsModel::TokenPool); }
void AddViewAdsDailyDealsCommand::Execute() { CountView(&AdsModel::DailyDeals); }
void AddViewAdsDailyQuestsCommand::Execute() { CountView(&AdsModel::DailyQuests); }
void AddViewAdsShopChestCommand::Execute() { CountView(&AdsModel::ShopChest); }
void AddViewAdsAutoBattleCommand::Execute() { CountView(&AdsModel::AutoBattle); }
void AddViewAdsVictoryChestCommand::Execute() { CountView(&AdsModel::VictoryChest); }

// ---- resets -----------------------------------------------------------------------------------

void CheckAdsRewardsCommand::Execute() {
    // The victory chest is not in this list; its count restarts when a new chest is created or on
    // a full reset.
    for (BaseAdsRewardState* state : metaModel().adsModel->GetAllDailyRewardStates()) {
        if (!state) continue;
        // Both tests are needed. Monday 23:00 to Tuesday 01:00 is 0 whole days, but the weekday
        // differs, so the count resets; Monday 10:00 to the next Monday 11:00 has the same
        // weekday, but 7 days have passed, so it resets too.
        const bool sameDay = checkTime.DayOfWeek() == state->LastDateTimeShowAds.DayOfWeek() &&
                             (checkTime - state->LastDateTimeShowAds).Days() <= 0;
        if (!sameDay) state->CountTodayShowAds = 0;
    }
}

// With a time of 15:30, each existing counter gets 00:00 of that same day. The chest's
// DateOfReceiving is left alone.
void SkipAllRecoveryTimeCommand::Execute() {
    // Built from the calendar fields: the value carries no time-zone kind.
    const Wire::DateTime midnight(time.Year(), time.Month(), time.Day());
    // A model read from old data may lack a counter: there is no wait to skip on it.
    for (BaseAdsRewardState* state : AllCounters(*metaModel().adsModel))
        if (state) state->LastDateTimeShowAds = midnight;
}

// Unlike the daily check, this covers the victory-chest counter too and creates whatever is
// absent.
void ResetAllAdsCommand::Execute() {
    auto& ads = *metaModel().adsModel;
    // A full reset leaves the form of a new model, missing states included.
    for (auto* member : {&ads.TokenPool, &ads.DailyDeals, &ads.DailyQuests, &ads.ShopChest, &ads.AutoBattle,
                         &ads.VictoryChest}) {
        auto& state = Ensure(*member);
        state.CountTodayShowAds = 0;
        state.LastDateTimeShowAds = Wire::DateTime::MinValue;
    }
    auto& chest = Ensure(ads.VictoryChestState);
    chest.ActiveReward = nullptr;
    chest.DateOfReceiving = Wire::DateTime::MinValue;
}

// ---- victory chest ----------------------------------------------------------------------------

void CreateNewVictoryChestCommand::Execute() {
    const auto& settings = gameSettings().adsRewardSettings;
    // Checked before the model is touched, so missing settings leave the player's state unchanged.
    if (!settings) throw NullReferenceError("no ad settings");
    auto& ads = *metaModel().adsModel;
    auto& counter = Ensure(ads.VictoryChest);
    counter.CountTodayShowAds = 0;
    counter.LastDateTimeShowAds = Wire::DateTime::MinValue;
    // Entries without a reward are skipped, and the first entry with a matching code wins.
    const ConstBaseSettingsForAdsReward* entry = SettingsLookup::FindFirst(
        settings->VictoryChestConstSettings,
        [&](const ConstBaseSettingsForAdsReward& e) { return e.Reward && e.Reward->Code == rewardCode; });
    // An unknown code stops here with the view counter already restarted, while VictoryChestState
    // stays as it was.
    if (!entry) return;
    auto& state = Ensure(ads.VictoryChestState);
    state.ActiveReward = *entry->Reward;
    state.DateOfReceiving = dateOfCreation;
}

void DestroyVictoryChestCommand::Execute() {
    auto& state = metaModel().adsModel->VictoryChestState;
    if (state) state->ActiveReward = nullptr;  // no state: nothing is on offer
}

void ClaimAdsVictoryChestRewardCommand::Execute() {
    auto& state = Ensure(metaModel().adsModel->VictoryChestState);
    // After a claim or a withdrawal ActiveReward is empty, so a repeated claim grants nothing.
    if (!state.ActiveReward) return;
    executioner().ExecuteCommand(
        std::make_unique<ApplyRewardCommand>(*state.ActiveReward, -1, RewardSource::WarPass));
    // Cleared only after the grant has run: if the nested command throws, the chest stays on
    // offer.
    state.ActiveReward = nullptr;
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads

namespace Halvrek::SharedLogic::MetaModels::Commands {

void RefreshCountTokensForAdsCommand::Execute() {
    const auto& ads = gameSettings().adsRewardSettings;
    // Both settings blocks are verified before the pool is reached, so a failure here changes
    // nothing.
    if (!ads || !ads->TokenPoolSettings) throw NullReferenceError("no token-pool ad settings");
    const auto& pass = gameSettings().WarPassSettings;
    if (!pass || !pass->TokenPoolSettings) throw NullReferenceError("no token-pool settings");
    auto& pool = *metaModel().gameProgression->WarPassModel->TokenPool;
    // With a pool size of 10, a quantity of 3.9 sets 3 tokens and 25 sets 10, whatever the pool
    // held before. The outer max keeps a negative pool size from giving a negative count.
    pool.Tokens = std::max(0, std::min(pass->TokenPoolSettings->BattleTokenPool,
                           Ads::AdsRewardAmount(ads->TokenPoolSettings->QuantitativeMeasureOfRemuneration)));
    pool.nextPoolRecoveryTime = checkTime;
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
