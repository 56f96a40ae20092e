/*
 * Decides when a rewarded ad may be watched, how many views earn a reward and what is sent once
 * they are reached. Lookups resolve a reward type to its model state and settings, and the
 * availability, timer and counter methods build on them. Changes are requested through meta
 * signals or the quest director, not written to the model here. A watch runs from ClaimAdsReward
 * through CanShowAds, the awaited ad, RewardsWillBeClaimed, ClaimReward and the view signal. Until
 * Initialize or a model update supplies a model, state lookups return null.
 */
#include "client/integrations/ads/AdsRewardsDirector.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "client/integrations/ads/ShowAdResult.h"
#include "client/shell/util/Logger.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Integrations::Ads {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;

const char* BoolText(bool v) { return v ? "True" : "False"; }

// Days, a point, then two-digit hours, minutes and seconds.
std::string SpanText(Wire::TimeSpan span) {
    // The sign is taken off first so that the remainders below stay non-negative. A span of 93784
    // seconds prints as 1.02:03:04 and its negative as -1.02:03:04; fractions of a second are
    // dropped.
    const bool negative = span.Ticks() < 0;
    const int64_t ticks = negative ? -span.Ticks() : span.Ticks();
    const int64_t totalSeconds = ticks / Wire::TimeSpan::TicksPerSecond;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "",
                  static_cast<long long>(totalSeconds / 86400), static_cast<long long>(totalSeconds / 3600 % 24),
                  static_cast<long long>(totalSeconds / 60 % 60), static_cast<long long>(totalSeconds % 60));
    return buf;
}

// A range test that relies on VictoryChest being the highest enumerator. One added after it would
// be refused by GetModel and GetSettings until this bound is moved.
bool IsKnown(AdsRewardType type) { return static_cast<uint8_t>(type) <= static_cast<uint8_t>(AdsRewardType::VictoryChest); }

// Not the same day: another day of the week, or at least one whole day between.
bool IsAnotherDay(Wire::DateTime now, Wire::DateTime last) {
    // Both tests are needed. Monday 23:59 to Tuesday 00:01 is far less than a day but changes the
    // weekday; Monday to the following Monday keeps the weekday but spans seven days.
    return (now - last).TotalDays() >= 1.0 || now.DayOfWeek() != last.DayOfWeek();
}
}  // namespace

AdsRewardsDirector::AdsRewardsDirector(Signals::SignalHub& signalBus, Services::IGameSettingsSource& settingsProvider,
                                       Services::IMetaClock& timeDirector, Services::IMetaModelFeed& models,
                                       Services::IMetaSignalPort& metaSignals, Services::ISharedRandom& random,
                                       IWarPassSystem& warPassSystem, IQuestDirector& questDirector,
                                       AdsDirector& adsDirector, IAutoBattleTokens& autoBattleDirector)
    : signalBus_(signalBus),
      settingsProvider_(settingsProvider),
      timeDirector_(timeDirector),
      models_(models),
      metaSignals_(metaSignals),
      random_(random),
      warPassSystem_(warPassSystem),
      questDirector_(questDirector),
      adsDirector_(adsDirector),
      autoBattleDirector_(autoBattleDirector) {}

// Takes the feed's current model, which the lookups allow to be null, and then follows its
// updates. A pointer is kept and not a copy, so the model must stay alive until the next update
// replaces it.
void AdsRewardsDirector::Initialize() {
    metaModel_ = models_.CurrentMetaModel();
    modelUpdated_ = models_.SubscribeMetaModelUpdated([this](Services::MetaModel& model) {
        metaModel_ = &model;
        // A newly arrived model may carry counters from an earlier day, so the check is requested
        // at once.
        UpdateAdsRewardsStates();
    });
}

// --- lookups ---

AdsRewardsDirector::BaseAdsRewardState* AdsRewardsDirector::GetModel(AdsRewardType type, bool log) const {
    // The flag silences the unsupported-type message alone. A model that has not arrived gives
    // null without a log line whatever the flag says.
    if (!IsKnown(type)) {
        if (log) Logger::Log("Model do not exist. Unsupported reward type");
        return nullptr;
    }
    if (!metaModel_ || !metaModel_->adsModel) return nullptr;
    auto& ads = *metaModel_->adsModel;
    switch (type) {
        case AdsRewardType::TokenPool: return ads.TokenPool.Get();
        case AdsRewardType::DailyDeals: return ads.DailyDeals.Get();
        case AdsRewardType::DailyQuests: return ads.DailyQuests.Get();
        case AdsRewardType::ShopProduct: return ads.ShopChest.Get();
        case AdsRewardType::AutoBattle: return ads.AutoBattle.Get();
        case AdsRewardType::VictoryChest: return ads.VictoryChest.Get();
    }
    return nullptr;
}

// Can be non-null for the victory chest alone, so callers also use it to tell that reward from the
// daily ones. A state may exist without an ActiveReward, which has to be tested separately.
AdsRewardsDirector::ConstAdsRewardState* AdsRewardsDirector::GetConstModel(AdsRewardType type) const {
    if (type != AdsRewardType::VictoryChest || !metaModel_ || !metaModel_->adsModel) return nullptr;
    return metaModel_->adsModel->VictoryChestState.Get();
}

const AdsRewardsDirector::BaseSettingsForAdsReward* AdsRewardsDirector::GetSettings(AdsRewardType type, bool log) const {
    if (!IsKnown(type)) {
        if (log) Logger::Log("Settings do not exist. Unsupported reward type");
        return nullptr;
    }
    const auto* game = settingsProvider_.CurrentGameSettings();
    if (!game || !game->adsRewardSettings) return nullptr;
    const auto& s = *game->adsRewardSettings;
    switch (type) {
        case AdsRewardType::TokenPool: return s.TokenPoolSettings.Get();
        case AdsRewardType::DailyDeals: return s.DailyDealsSettings.Get();
        case AdsRewardType::DailyQuests: return s.DailyQuestsSettings.Get();
        case AdsRewardType::ShopProduct: return s.ShopChestSettings.Get();
        case AdsRewardType::AutoBattle: return s.AutoBattleSettings.Get();
        case AdsRewardType::VictoryChest: return s.VictoryChestSettings.Get();
    }
    return nullptr;
}

const AdsRewardsDirector::ConstBaseSettingsForAdsReward* AdsRewardsDirector::GetConstBaseSettingsForAdsReward(
    AdsRewardType type) const {
    // Finds the pool entry whose reward equals the active one by value; among duplicates the first
    // wins. Null covers a chest without a reward, missing settings and a reward that is no longer
    // in the pool.
    const auto* state = GetConstModel(type);
    const auto* game = settingsProvider_.CurrentGameSettings();
    if (!state || !state->ActiveReward || !game || !game->adsRewardSettings) return nullptr;
    const auto& pool = game->adsRewardSettings->VictoryChestConstSettings;
    if (!pool) return nullptr;
    for (const auto& entry : *pool)
        if (entry && entry->Reward && *entry->Reward == *state->ActiveReward) return entry.Get();
    return nullptr;
}

// Views needed for one reward: a base of 2 and a chest entry with 1 additional view give 3.
// Missing settings give 0, so callers must test the result before dividing by it.
int64_t AdsRewardsDirector::ViewsPerReward(AdsRewardType type) const {
    const auto* settings = GetSettings(type, false);
    if (!settings) return 0;
    int64_t v = settings->NumberOfRepeatsToClaimRewardPerDay;
    if (const auto* entry = GetConstBaseSettingsForAdsReward(type)) v += entry->AdditionalViews;
    return v;
}

uint64_t AdsRewardsDirector::GetMaxView(AdsRewardType type) const {
    const auto* settings = GetSettings(type, false);
    if (!settings) return 0;
    // The day's cap is rewards times views per reward: 4 rewards of 3 views give 12. The factors
    // are widened first so that large settings do not overflow a 32-bit product.
    return static_cast<uint64_t>(static_cast<int64_t>(settings->NumberOfRepeatsAvailablePerDay) * ViewsPerReward(type));
}

bool AdsRewardsDirector::AllTodayAdsViewed(AdsRewardType type) const {
    const auto* state = GetModel(type, false);
    if (!state) return false;
    uint64_t cap = GetMaxView(type);
    // A cap of 0 is treated as practically unlimited, not as a day already used up.
    if (cap == 0) cap = std::numeric_limits<int32_t>::max();
    // The sign is tested before the cast because a negative count turned unsigned would exceed the
    // cap.
    return state->CountTodayShowAds >= 0 && static_cast<uint64_t>(state->CountTodayShowAds) >= cap;
}

// --- day check ---

void AdsRewardsDirector::CheckRewardAdsModelToday(AdsRewardType type) {
    // A victory chest that has a state is exempt from the day change.
    if (GetConstModel(type)) return;
    const auto* state = GetModel(type);
    if (!state) return;
    const Wire::DateTime now = timeDirector_.GetNow();
    if (!IsAnotherDay(now, state->LastDateTimeShowAds)) return;
    // A counter at zero needs no reset. This also stops the many callers of this check from firing
    // the signal again once the reset has reached the model.
    if (state->CountTodayShowAds > 0) UpdateAdsRewardsStates();
}

void AdsRewardsDirector::UpdateAdsRewardsStates() {
    metaSignals_.FireMetaSignal("CheckAdsRewardsMetaSignal", Args(timeDirector_.GetNow()));
}

// --- availability ---

bool AdsRewardsDirector::AdsIsAvailableForViewing(AdsRewardType type) {
    const auto* state = GetModel(type);
    const auto* settings = GetSettings(type);
    if (!state || !settings) {
        Logger::Log(std::string("Internal error. ModelIsNull=") + BoolText(!state) + " or SettingsIsNull=" +
                    BoolText(!settings));
        return false;
    }
    // The remaining time is zero for a chest without a reward, so this refuses an empty chest as
    // well as one that has run out.
    if (GetConstModel(type) && GetRemainingTimeToSelfDestroy(type) <= Wire::TimeSpan::Zero) return false;
    return !AllTodayAdsViewed(type) && GetRemainingTimeToAccessAds(type) <= Wire::TimeSpan::Zero;
}

// Refuses an ad whose reward would have no place to go: the token pool must be below its maximum,
// auto battle must have no token left and the chest must hold a reward.
bool AdsRewardsDirector::CanClaimReward(AdsRewardType type) const {
    switch (type) {
        case AdsRewardType::TokenPool: return warPassSystem_.TokenPool() < warPassSystem_.MaxTokenPool();
        case AdsRewardType::DailyDeals:
        case AdsRewardType::DailyQuests:
        case AdsRewardType::ShopProduct: return true;
        case AdsRewardType::AutoBattle: return autoBattleDirector_.Tokens() < 1;
        case AdsRewardType::VictoryChest: {
            const auto* state = GetConstModel(type);
            return state && state->ActiveReward;
        }
    }
    Logger::Log("Unsupported reward type");
    return false;
}

bool AdsRewardsDirector::CanShowAds(AdsRewardType type) {
    // The day check goes first so that a reset it triggers can reach the model before the counters
    // are read.
    CheckRewardAdsModelToday(type);
    const bool available = AdsIsAvailableForViewing(type);
    const bool claimable = CanClaimReward(type);
    return available && claimable;
}

// --- the watch ---

Tasks::Task<void> AdsRewardsDirector::ClaimAdsReward(AdsRewardType type, std::function<void()> onClaimAction) {
    // Logged ahead of the test, so a refused attempt leaves its line too.
    LogAdsInfo(type);
    if (!CanShowAds(type)) co_return;
    // The coroutine is suspended while the ad runs, so this object must outlive the wait. The type
    // and the callback are by-value parameters and live in the coroutine frame.
    const ShowAdResult result = co_await adsDirector_.ShowRewardedAds(type);
    if (!result.isSuccess) co_return;
    // Must be decided before the view is added, because RewardsWillBeClaimed counts the coming
    // view itself. With 3 views per reward, a count of 2 is due; asked again at a count of 3 it
    // would look at view 4 and say no.
    const bool due = RewardsWillBeClaimed(type);
    if (due) ClaimReward(type);
    AddViewToModelAfterSuccessShowAds(type);
    // Runs after both requests have been sent, and just for a completed reward. The shop product
    // depends on it, as ClaimReward sends nothing for that type.
    if (due && onClaimAction) onClaimAction();
    // Fired for a successful view even when it did not complete a reward.
    signalBus_.Fire(WatchAdsSignal{type});
}

bool AdsRewardsDirector::RewardsWillBeClaimed(AdsRewardType type) const {
    const auto* state = GetModel(type);
    const auto* settings = GetSettings(type);
    if (!state || !settings) {
        // True here means present, the reverse of the similar line in AdsIsAvailableForViewing.
        Logger::Log(std::string("Error inside model=") + BoolText(state != nullptr) + " or settings=" +
                    BoolText(settings != nullptr));
        return false;
    }
    const int64_t v = ViewsPerReward(type);
    if (v < 1) return false;  // a block of no views never completes
    const uint64_t m = GetMaxView(type);
    // The unsigned cap is limited to the signed range so that it can serve as the upper bound of
    // the clamp.
    const int64_t top = m > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                        : static_cast<int64_t>(m);
    // Looks at the count as it will be after this view. With 3 views per reward and a cap of 12, a
    // count of 5 gives 6, a full block, so the reward is due; a count of 3 gives 4, the first view
    // of the next block. A cap of 0 clamps to 0, which is not due.
    const int64_t next = std::clamp<int64_t>(int64_t{state->CountTodayShowAds} + 1, 0, top);
    int64_t rel = next % v;
    if (rel == 0 && next > 0) rel = v;
    return rel == v;
}

// Requests the reward without checking that it is due; the caller has to decide that beforehand.
void AdsRewardsDirector::ClaimReward(AdsRewardType type) {
    const Wire::DateTime now = timeDirector_.GetNow();
    switch (type) {
        case AdsRewardType::TokenPool: metaSignals_.FireMetaSignal("RefreshCountTokensForAdsMetaSignal", Args(now)); return;
        case AdsRewardType::DailyDeals: metaSignals_.FireMetaSignal("UpdateDailyDealsByRewardMetaSignal", Args(now)); return;
        case AdsRewardType::DailyQuests: questDirector_.UpdateDailyQuest(false); return;
        case AdsRewardType::ShopProduct: return;  // the shop grants the product from its callback
        case AdsRewardType::AutoBattle: metaSignals_.FireMetaSignal("AddAutoBattlesByAdsMetaSignal", {}); return;
        case AdsRewardType::VictoryChest: metaSignals_.FireMetaSignal("ClaimAdsVictoryChestRewardMetaSignal", {}); return;
    }
    Logger::Log("Unsupported reward type");
}

void AdsRewardsDirector::AddViewToModelAfterSuccessShowAds(AdsRewardType type) {
    const Wire::DateTime now = timeDirector_.GetNow();
    const char* name = nullptr;
    switch (type) {
        case AdsRewardType::TokenPool: name = "AddViewAdsTokenPoolMetaSignal"; break;
        case AdsRewardType::DailyDeals: name = "AddViewAdsDailyDealsMetaSignal"; break;
        case AdsRewardType::DailyQuests: name = "AddViewAdsDailyQuestsMetaSignal"; break;
        case AdsRewardType::ShopProduct: name = "AddViewAdsShopChestMetaSignal"; break;
        case AdsRewardType::AutoBattle: name = "AddViewAdsAutoBattleMetaSignal"; break;
        case AdsRewardType::VictoryChest: name = "AddViewAdsVictoryChestMetaSignal"; break;
    }
    // The name is still null for a value outside the list, and then no view is counted.
    if (!name) {
        Logger::Log("Unsupported ads reward type");
        return;
    }
    metaSignals_.FireMetaSignal(name, Args(now));
}

// Grants the chest without an ad and without counting a view. The claim goes out before the
// destroy so that the chest is still there when its reward is taken.
void AdsRewardsDirector::ClaimConstReward() {
    ClaimReward(AdsRewardType::VictoryChest);
    metaSignals_.FireMetaSignal("DestroyVictoryChestMetaSignal", {});
}

// --- timers ---

Wire::TimeSpan AdsRewardsDirector::GetRemainingTimeToAccessAds(AdsRewardType type) {
    // The check comes before the state is fetched, because it can fire a signal and a model update
    // replaces the pointer the lookups read from.
    CheckRewardAdsModelToday(type);
    const Wire::DateTime now = timeDirector_.GetNow();
    const Wire::DateTime nextMidnight = now.Date().AddDays(1);
    const Wire::TimeSpan toMidnight = nextMidnight - now;
    const auto* state = GetModel(type);
    const auto* settings = GetSettings(type);
    // With no view counted today there is nothing to space out, so the ad is open at once.
    if (!state || !settings || state->CountTodayShowAds < 1) return Wire::TimeSpan::Zero;
    // The cap is reached, so the wait lasts until the counters can reset at midnight of the
    // clock's own day.
    if (AllTodayAdsViewed(type)) return toMidnight;

    const double avg = settings->AverageTimeBetweenAdsViewsPerDayInSeconds;
    double interval = avg;
    if (!GetConstModel(type)) {
        const double left = static_cast<double>(static_cast<int64_t>(GetMaxView(type)) - state->CountTodayShowAds);
        if (left != 0) {
            // Spreads the remaining views over the rest of the day when the average gap would not
            // fit. With 7200 seconds to midnight, 4 views left and an average of 3600, the even
            // gap is 1800, so the interval is measured from the last view: if that was 1200
            // seconds ago, 8400 / 4 = 2100, leaving 900 to wait. With an average of 600 the
            // average stands.
            const double even = toMidnight.TotalSeconds() / left;
            if (even <= avg) interval = (nextMidnight - state->LastDateTimeShowAds).TotalSeconds() / left;
        }
    }
    const Wire::DateTime due = state->LastDateTimeShowAds.AddMilliseconds(interval * 1000.0);
    // A moment already past gives zero, so the result is not negative.
    return due < now ? Wire::TimeSpan::Zero : due - now;
}

Wire::TimeSpan AdsRewardsDirector::GetRemainingTimeToSelfDestroy(AdsRewardType type) {
    CheckRewardAdsModelToday(type);
    const auto* state = GetConstModel(type);
    if (!state || !state->ActiveReward) return Wire::TimeSpan::Zero;
    // A chest whose reward left the pool has no lifetime of its own: it counts as run out, so the
    // lobby grants it instead of leaving it closed.
    const auto* entry = GetConstBaseSettingsForAdsReward(type);
    const int64_t seconds = entry ? entry->SelfDestroyTimeInSeconds : 0;
    // Not clamped: a chest with a lifetime of 3600 seconds received 4000 seconds ago gives -400
    // seconds. Callers should compare with <= Zero and not with equality.
    return state->DateOfReceiving.AddSeconds(static_cast<double>(seconds)) - timeDirector_.GetNow();
}

bool AdsRewardsDirector::HasActiveConstReward(AdsRewardType type) {
    CheckRewardAdsModelToday(type);
    const auto* state = GetConstModel(type);
    return state && state->ActiveReward;
}

// Returns a copy, so the caller's reward stays valid when a model update replaces the state it
// came from.
std::optional<AdsRewardsDirector::BaseReward> AdsRewardsDirector::GetActiveConstReward(AdsRewardType type) const {
    const auto* state = GetConstModel(type);
    if (!state || !state->ActiveReward) return std::nullopt;
    return *state->ActiveReward;
}

// True for a chest state even when it holds no reward; HasActiveConstReward answers that question.
bool AdsRewardsDirector::IsConstReward(AdsRewardType type) const { return GetConstModel(type) != nullptr; }

// --- the victory chest ---

std::optional<AdsRewardsDirector::BaseReward> AdsRewardsDirector::GetRandomReward() {
    const auto* game = settingsProvider_.CurrentGameSettings();
    if (!game || !game->adsRewardSettings || !game->adsRewardSettings->VictoryChestConstSettings) return std::nullopt;
    std::vector<const ConstBaseSettingsForAdsReward*> entries;
    for (const auto& e : *game->adsRewardSettings->VictoryChestConstSettings)
        if (e) entries.push_back(e.Get());
    if (entries.empty()) return std::nullopt;
    // Entries are tried from the smallest DropPercentage upwards, and the stable sort keeps equal
    // ones in settings order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto* a, const auto* b) { return a->DropPercentage < b->DropPercentage; });
    // The entry with the largest percentage is the fallback: the loop stops short of it, and a
    // pool of one entry wins without a draw.
    const ConstBaseSettingsForAdsReward* winner = entries.back();
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i]->DropPercentage >= random_.Range(0, 100)) {
            winner = entries[i];
            break;
        }
    }
    // The winner may have no reward set; the caller then skips creating a chest.
    if (!winner->Reward) return std::nullopt;
    return *winner->Reward;
}

void AdsRewardsDirector::CreateNewRandomConstReward(AdsRewardType type) {
    // Types without a chest state are ignored silently, so this does nothing until the model has a
    // victory chest state.
    if (!IsConstReward(type)) return;
    const auto reward = GetRandomReward();
    if (!reward) {
        Logger::Log("Can't setup random reward. Internal error, create new reward skipped");
        return;
    }
    metaSignals_.FireMetaSignal("CreateNewVictoryChestMetaSignal",
                                Args(timeDirector_.GetNow(), reward->Code.value_or(std::string())));
}

// --- counters ---

int32_t AdsRewardsDirector::CountClaimToday(AdsRewardType type) const {
    const auto* state = GetModel(type, false);
    const auto* settings = GetSettings(type, false);
    if (!state || !settings) return 0;
    const int64_t v = ViewsPerReward(type);
    const int64_t r = settings->NumberOfRepeatsAvailablePerDay;
    // With at least one view per reward, the second test is true exactly when the daily number of
    // rewards is below 1.
    if (v < 1 || r * v < v) return 0;
    // Whole blocks count and a started one does not: 7 views at 3 per reward are 2 claims. Extra
    // views cannot pass the limit: 20 views with a limit of 4 give 4, not 6.
    return static_cast<int32_t>(std::min<int64_t>(state->CountTodayShowAds / v, r));
}

int32_t AdsRewardsDirector::MaxCountClaimToday(AdsRewardType type) const {
    const auto* settings = GetSettings(type, false);
    return settings ? settings->NumberOfRepeatsAvailablePerDay : 0;
}

int32_t AdsRewardsDirector::CountViewedAdsRelativelyRewards(AdsRewardType type) const {
    const auto* state = GetModel(type, false);
    const int64_t v = ViewsPerReward(type);
    if (!state || v < 1) return 0;
    const int64_t count = state->CountTodayShowAds;
    int64_t rel = count % v;
    // A block just completed shows as full and not as empty: at 3 per reward, a count of 3 gives
    // 3, a count of 4 gives 1, and 0 stays 0.
    if (rel == 0 && count > 0) rel = v;
    return static_cast<int32_t>(rel);
}

int32_t AdsRewardsDirector::CountMaxViewedAdsRelativelyRewards(AdsRewardType type) const {
    return static_cast<int32_t>(ViewsPerReward(type));
}

// More than a read: CanShowAds and the timers run the day check, so writing this line can fire the
// check signal.
void AdsRewardsDirector::LogAdsInfo(AdsRewardType type) {
    if (!GetModel(type, false) || !GetSettings(type, false)) {
        Logger::Log("Model or settings is null. Log skipped");
        return;
    }
    std::string line = std::string("Try show ads: CanShowAds=") + BoolText(CanShowAds(type)) + "; ";
    line += std::string("WillBeClaimed=") + BoolText(RewardsWillBeClaimed(type)) + "; ";
    line += "Type=" + AdsRewardTypeName(type) + "; ";
    line += "ClaimToday=" + std::to_string(CountClaimToday(type)) + "/" + std::to_string(MaxCountClaimToday(type)) + "; ";
    line += "RelativeShowAdsToday=" + std::to_string(CountViewedAdsRelativelyRewards(type)) + "/" +
            std::to_string(CountMaxViewedAdsRelativelyRewards(type)) + "; ";
    line += "RecoveryTime=" + SpanText(GetRemainingTimeToAccessAds(type)) + "; ";
    const bool isConst = IsConstReward(type);
    if (isConst) line += "TimeToDestroy=" + SpanText(GetRemainingTimeToSelfDestroy(type)) + "; ";
    line += std::string("IsConstReward=") + BoolText(isConst) + "; ";
    // The time to midnight is left out for the chest, which the day check does not reset.
    if (!isConst) {
        const Wire::DateTime now = timeDirector_.GetNow();
        line += "TimeToReset=" + SpanText(now.Date().AddDays(1) - now) + "; ";
    }
    line += "MaxView=" + std::to_string(GetMaxView(type)) + "; ";
    Logger::LogAds(line);
}

}  // namespace Halvrek::Client::Integrations::Ads
