/*
 * Answers questions about war pass seasons, levels, rewards and tokens by joining the settings
 * rows with the player's model, and turns player actions into meta signals. The model pointer
 * arrives through OnMetaModelUpdated; until then the queries fall back to neutral values such as
 * 0, -1 or an empty result. Levels are not cached: GetLevels pairs rows and model entries by index
 * anew on each call, and most level and reward logic builds on it. Claims, purchases and token
 * gains are checked here at most and then fired as signals, while events raised by the model
 * travel the other way onto the signal bus.
 */
#include "client/quests/WarPassSystem.h"

#include <algorithm>
#include <cmath>

#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/rewards/RewardType.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::WarPass {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::RewardType;

// An empty box and a reward of type None give the same answer, so callers can skip "no reward"
// with one comparison and need no null check of their own.
RewardType TypeOf(const SharedLogic::Box<BaseReward>& reward) {
    return reward.HasValue() ? reward->RewardType : RewardType::None;
}
size_t RowCount(const Settings::SeasonSettings& s) { return s.LevelsSettings ? s.LevelsSettings->size() : 0; }
}  // namespace

WarPassSystem::WarPassSystem(Signals::SignalHub& signalBus, Services::IMetaModelFeed& models,
                             Services::IMetaClock& timeDirector, Services::IGameSettingsSource& settingsProvider,
                             Services::IMetaSignalPort& metaSignals, const Services::PlayerResourceDirector& resources)
    : signalBus_(signalBus),
      timeDirector_(timeDirector),
      settingsProvider_(settingsProvider),
      metaSignals_(metaSignals),
      resources_(resources) {
    // Subscribes in the constructor body, when the references the handler uses are already bound.
    // The handler captures this, so the object must stay at its address while the subscription
    // lives.
    modelUpdated_ = models.SubscribeMetaModelUpdated([this](Services::MetaModel& m) { OnMetaModelUpdated(m); });
}

void WarPassSystem::OnMetaModelUpdated(Services::MetaModel& model) {
    // Stored before anything else because WarPassModel, called on the next line, reads it. The
    // pointer is borrowed and has to stay valid until the next update replaces it.
    metaModel_ = &model;
    if (auto* warPass = WarPassModel()) {
        // The previous model's handlers stay with that model.
        warPass->OnSeasonStart.Subscribe([this](int32_t seasonId) {
            signalBus_.Fire(OnSeasonStartedSignal{seasonId});
            signalBus_.Fire(WipeQuestsSignal{});
        });
        warPass->OnTokensAdded.Subscribe(
            [this](int32_t seasonId, int32_t amount) { signalBus_.Fire(OnTokensAddedSignal{seasonId, amount}); });
        warPass->OnWarPassLevelUnlocked.Subscribe(
            [this](int32_t seasonId, int32_t level) { signalBus_.Fire(OnWarPassLevelUnlockSignal{seasonId, level}); });
    }
    // Runs even when the model has no war pass, so each model update sends the season check.
    CheckSeasonAvailability();
}

void WarPassSystem::CheckSeasonAvailability() {
    metaSignals_.FireMetaSignal("CheckSeasonAvailabilityWarPassSignal", Args(timeDirector_.GetNow()));
}

// Null at any of three stages: no meta model yet, no game progression in it, or no war pass in the
// progression. Callers must check the result.
Model::WarPassModel* WarPassSystem::WarPassModel() const {
    if (!metaModel_ || !metaModel_->gameProgression.HasValue() || !metaModel_->gameProgression->WarPassModel.HasValue())
        return nullptr;
    return metaModel_->gameProgression->WarPassModel.Get();
}

// Looks the settings up again on each call, so newly loaded settings take effect without any
// notice to this class.
const Settings::WarPassSettings* WarPassSystem::WarPassSettings() const {
    const auto* settings = settingsProvider_.CurrentGameSettings();
    return settings && settings->WarPassSettings.HasValue() ? settings->WarPassSettings.Get() : nullptr;
}

const Settings::SeasonSettings* WarPassSystem::SeasonSettingsOf(int32_t seasonId) const {
    const auto* settings = WarPassSettings();
    return settings && settings->Seasons ? settings->GetSeason(seasonId) : nullptr;
}

// Returns -1 not only without a model but also when the stored id matches no season of the model:
// with a stored 4 and only seasons 1 to 3 in the list, the answer is -1 and not 4.
int32_t WarPassSystem::CurrentSeasonId() const {
    auto* warPass = WarPassModel();
    if (!warPass || !warPass->Seasons) return -1;
    const auto* season = warPass->GetSeason(warPass->CurrenSeasonId);
    return season ? season->SeasonId : -1;
}

// The two halves are looked up independently, so either can be null while the other is set.
// Callers have to check the half they use.
WarPassSeasonModelAndSettings WarPassSystem::GetSeason(int32_t seasonId) const {
    WarPassSeasonModelAndSettings out;
    if (auto* warPass = WarPassModel(); warPass && warPass->Seasons) out.Model = warPass->GetSeason(seasonId);
    out.Settings = SeasonSettingsOf(seasonId);
    return out;
}

// Empty only when there is no war pass model. It passes the stored id on without the check that
// CurrentSeasonId makes, so a filled result may still carry a null Model or Settings.
std::optional<WarPassSeasonModelAndSettings> WarPassSystem::GetCurrentSeason() const {
    auto* warPass = WarPassModel();
    if (!warPass) return std::nullopt;
    return GetSeason(warPass->CurrenSeasonId);
}

// The settings decide how many levels there are and the model only adds progress: with 5 rows and
// 3 model levels, entries 3 and 4 have a null Model. An unknown season gives an empty list. The
// entries point into model and settings, so the list is for immediate use and not for keeping.
std::vector<WarPassLevelModelAndSettings> WarPassSystem::GetLevels(int32_t seasonId) const {
    std::vector<WarPassLevelModelAndSettings> out;
    const auto season = GetSeason(seasonId);
    if (!season.Settings || !season.Settings->LevelsSettings) return out;
    const auto& rows = *season.Settings->LevelsSettings;
    for (size_t i = 0; i < rows.size(); ++i) {
        Model::WarPassLevel* level = nullptr;
        if (season.Model && season.Model->Levels && i < season.Model->Levels->size())
            level = (*season.Model->Levels)[i].Get();
        out.push_back({level, rows[i].Get()});
    }
    return out;
}

// "Last" means last by position in the settings, which the token arithmetic below takes as the row
// with the highest threshold.
std::optional<WarPassLevelModelAndSettings> WarPassSystem::GetLastLevelSettings(int32_t seasonId) const {
    auto levels = GetLevels(seasonId);
    if (levels.empty()) return std::nullopt;
    return levels.back();
}

int32_t WarPassSystem::LastRowMinTokens(int32_t seasonId) const {
    const auto last = GetLastLevelSettings(seasonId);
    return last ? last->MinTokens() : 0;
}

int32_t WarPassSystem::GetTokens(int32_t seasonId) const {
    const auto season = GetSeason(seasonId);
    return season.Model && season.Model->Tokens.HasValue() ? season.Model->Tokens->Value : 0;
}

bool WarPassSystem::IsPremiumPassIsActive(int32_t seasonId) const {
    const auto season = GetSeason(seasonId);
    return season.Model && season.Model->PremiumPassIsActive;
}

// Walks from the last row back and takes the first whose threshold is met, which requires
// thresholds that rise with the index. With thresholds 0, 100 and 250, 120 tokens give row 1 and
// exactly 250 give row 2. Both the model and the settings of the season must exist.
std::optional<WarPassLevelModelAndSettings> WarPassSystem::LevelByTokens(int32_t seasonId, int32_t tokens) const {
    const auto season = GetSeason(seasonId);
    if (!season.Model || !season.Settings) return std::nullopt;
    const auto levels = GetLevels(seasonId);
    if (levels.empty()) return std::nullopt;
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (it->MinTokens() <= tokens) return *it;
    return levels.back();
}

std::optional<WarPassLevelModelAndSettings> WarPassSystem::GetCurrentLevel(int32_t seasonId) const {
    return LevelByTokens(seasonId, GetTokens(seasonId));
}

// Treats Level() as the zero-based row index. With 10 rows, level 8 leads to row 9, while level 9
// has no successor and comes back unchanged, so a caller cannot take a result as proof that a
// further level exists.
WarPassLevelModelAndSettings WarPassSystem::GetNextLevel(int32_t seasonId, const WarPassLevelModelAndSettings& level) const {
    const auto levels = GetLevels(seasonId);
    const int32_t index = level.Level();
    if (index >= 0 && index < static_cast<int32_t>(levels.size()) - 1) return levels[static_cast<size_t>(index) + 1];
    return level;
}

std::optional<WarPassLevelModelAndSettings> WarPassSystem::GetNextLevel(int32_t seasonId) const {
    const auto current = GetCurrentLevel(seasonId);
    if (!current) return std::nullopt;
    return GetNextLevel(seasonId, *current);
}

// Tells which level of the current season a given number of tokens would reach, regardless of how
// many the player holds.
std::optional<WarPassLevelModelAndSettings> WarPassSystem::GetProgressLevelByTokens(int32_t tokens) const {
    return LevelByTokens(CurrentSeasonId(), tokens);
}

// The argument is the position of the row in the current season, counted from zero; anything
// outside the list gives an empty result.
std::optional<WarPassLevelModelAndSettings> WarPassSystem::GetProgressItemById(int32_t index) const {
    const auto levels = GetLevels(CurrentSeasonId());
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) return std::nullopt;
    return levels[static_cast<size_t>(index)];
}

// Reaching the last row's threshold exactly is enough. A season without rows is never at its
// maximum.
bool WarPassSystem::IsMaxLevel() const {
    const int32_t season = CurrentSeasonId();
    const auto last = GetLastLevelSettings(season);
    return last && GetTokens(season) >= last->MinTokens();
}

Wire::DateTime WarPassSystem::SeasonStartDate() const {
    const auto* s = SeasonSettingsOf(CurrentSeasonId());
    return s ? s->StartDate : Wire::DateTime::MinValue;
}

Wire::DateTime WarPassSystem::SeasonEndDate() const { return GetSeasonEndDate(CurrentSeasonId()); }

// MinValue stands for "season not found", so compare against it before showing the date.
Wire::DateTime WarPassSystem::GetSeasonEndDate(int32_t seasonId) const {
    const auto* s = SeasonSettingsOf(seasonId);
    return s ? s->EndDate() : Wire::DateTime::MinValue;
}

// Not clamped: the result turns negative once the season has ended, and is hugely negative without
// settings, where the end date is MinValue.
Wire::TimeSpan WarPassSystem::CurrentSeasonTimeLeft() const { return SeasonEndDate() - timeDirector_.GetNow(); }

// Picks the earliest season that starts strictly after now, whatever the order of the list. With
// starts on days 70, 10 and 40 and today being day 20, the season of day 40 wins; one starting at
// this very moment no longer counts as next.
std::optional<int32_t> WarPassSystem::NextSeasonId() const {
    const auto* settings = WarPassSettings();
    if (!settings || !settings->Seasons) return std::nullopt;
    const Wire::DateTime now = timeDirector_.GetNow();
    const Settings::SeasonSettings* next = nullptr;
    for (const auto& season : *settings->Seasons)
        if (season && season->StartDate > now && (!next || season->StartDate < next->StartDate)) next = season.Get();
    return next ? std::optional(next->SeasonId) : std::nullopt;
}

// Zero means either that the season has already started or that it is unknown.
Wire::TimeSpan WarPassSystem::TimeToSeasonStart(int32_t seasonId) const {
    const auto* s = SeasonSettingsOf(seasonId);
    if (!s) return {};
    const Wire::TimeSpan left = s->StartDate - timeDirector_.GetNow();
    return left.Ticks() > 0 ? left : Wire::TimeSpan{};
}

// Counts whole days since the end and never reports less than 1: 3.9 days give 3, while 0.4 days,
// or a season still running with its negative difference, give 1.
int32_t WarPassSystem::GetSeasonDaysAgo(int32_t seasonId) const {
    const double days = (timeDirector_.GetNow() - GetSeasonEndDate(seasonId)).TotalDays();
    return std::max<int32_t>(1, static_cast<int32_t>(std::trunc(days)));
}

// Season 7 gives "Season_7", and with name part 2 it gives "Season_7_Name_part_2". The result must
// match existing keys letter for letter.
std::string WarPassSystem::GetSeasonCode(int32_t seasonId, bool includeNamePart, int32_t namePart) {
    std::string code = "Season_" + std::to_string(seasonId);
    if (includeNamePart) code += "_Name_part_" + std::to_string(namePart);
    return code;
}

// Below the level's threshold both rewards stay Locked. Above it the free one is Available or
// Obtained, while the premium one stays Locked until the pass is active. Whether the level
// actually has a reward in each slot is not looked at here; GetAvailableRewardCount does that.
void WarPassSystem::GetRewardState(int32_t seasonId, const WarPassLevelModelAndSettings& level,
                                   ProgressRewardState& free, ProgressRewardState& premium) const {
    free = premium = ProgressRewardState::Locked;
    if (GetTokens(seasonId) < level.MinTokens()) return;
    const bool freeObtained = level.Model && level.Model->freeRewardModel.HasValue() && level.Model->freeRewardModel->IsObtained;
    const bool premiumObtained =
        level.Model && level.Model->premiumRewardModel.HasValue() && level.Model->premiumRewardModel->IsObtained;
    free = freeObtained ? ProgressRewardState::Obtained : ProgressRewardState::Available;
    // Obtained is tested before the pass, so a premium reward already taken keeps showing as taken
    // even if the pass is not active.
    if (premiumObtained)
        premium = ProgressRewardState::Obtained;
    else if (IsPremiumPassIsActive(seasonId))
        premium = ProgressRewardState::Available;
}

// Counts rewards, not levels, so a level can add two. With thresholds 0, 100 and 250, 120 tokens,
// an active pass, real rewards in every slot and only the first free one taken, the result is 3:
// one premium from row 0 and both from row 1.
int32_t WarPassSystem::GetAvailableRewardCount(int32_t seasonId) const {
    const auto season = GetSeason(seasonId);
    if (!season.Model || !season.Settings || RowCount(*season.Settings) == 0) return 0;
    const int32_t tokens = GetTokens(seasonId);
    const bool premiumActive = season.Model->PremiumPassIsActive;
    int32_t count = 0;
    for (const auto& level : GetLevels(seasonId)) {
        // Skips the row instead of ending the loop, so the count does not depend on the rows being
        // sorted.
        if (tokens < level.MinTokens()) continue;
        const bool freeObtained = level.Model && level.Model->freeRewardModel.HasValue() && level.Model->freeRewardModel->IsObtained;
        const bool premiumObtained =
            level.Model && level.Model->premiumRewardModel.HasValue() && level.Model->premiumRewardModel->IsObtained;
        if (TypeOf(level.Settings->FreeRewardCode) != RewardType::None && !freeObtained) ++count;
        if (premiumActive && TypeOf(level.Settings->PremiumRewardCode) != RewardType::None && !premiumObtained) ++count;
    }
    return count;
}

// Looks at the free reward alone: a level where only the premium reward was taken does not count.
int32_t WarPassSystem::CountLevelsObtained(int32_t seasonId) const {
    int32_t count = 0;
    for (const auto& level : GetLevels(seasonId))
        if (level.Model && level.Model->freeRewardModel.HasValue() && level.Model->freeRewardModel->IsObtained) ++count;
    return count;
}

// Checks the claim locally, fires the signal that requests it, and reports the reward from the
// settings for display. True means that the signal was sent; the reward can still be empty when
// the settings have none in that slot. The out-value is cleared first, so a refused claim never
// leaves an old reward behind.
bool WarPassSystem::TryIssueReward(int32_t seasonId, WarPassRewardId rewardId, std::optional<BaseReward>& reward) {
    reward.reset();
    const auto levels = GetLevels(seasonId);
    if (rewardId.LevelIndex < 0 || rewardId.LevelIndex >= static_cast<int32_t>(levels.size())) return false;
    const auto& level = levels[static_cast<size_t>(rewardId.LevelIndex)];
    if (!level.Model || GetTokens(seasonId) < level.MinTokens()) return false;
    using Type = WarPassRewardId::WarPassRewardType;
    if (rewardId.RewardType == Type::PremiumReward) {
        if (!IsPremiumPassIsActive(seasonId) || level.Model->premiumRewardModel->IsObtained) return false;
        metaSignals_.FireMetaSignal("WarPassIssuePremiumRewardSignal", Args(seasonId, rewardId.LevelIndex));
        if (level.Settings->PremiumRewardCode.HasValue()) reward = *level.Settings->PremiumRewardCode;
        return true;
    }
    if (rewardId.RewardType == Type::FreeReward) {
        if (level.Model->freeRewardModel->IsObtained) return false;
        metaSignals_.FireMetaSignal("WarPassIssueFreeRewardSignal", Args(seasonId, rewardId.LevelIndex));
        if (level.Settings->FreeRewardCode.HasValue()) reward = *level.Settings->FreeRewardCode;
        return true;
    }
    return false;
}

std::optional<BaseReward> WarPassSystem::GetRepeatableReward(int32_t seasonId) const {
    const auto* s = SeasonSettingsOf(seasonId);
    if (!s || !s->RepeatableRewardSettings.HasValue() || !s->RepeatableRewardSettings->RewardCode.HasValue())
        return std::nullopt;
    return *s->RepeatableRewardSettings->RewardCode;
}

int32_t WarPassSystem::GetRepeatableRewardMinTokens(int32_t seasonId) const {
    const auto* s = SeasonSettingsOf(seasonId);
    return s && s->RepeatableRewardSettings.HasValue() ? s->RepeatableRewardSettings->MinPoints : 0;
}

// Tokens collected beyond the last row: with a last threshold of 1000, 1070 tokens give 70 and 900
// give 0.
int32_t WarPassSystem::GetRepeatableRewardTokens(int32_t seasonId) const {
    return std::max(GetTokens(seasonId) - LastRowMinTokens(seasonId), 0);
}

// Compares the raw difference and not the clamped GetRepeatableRewardTokens. With a price of 0, a
// player 100 short of the last row has -100 and stays Locked, whereas the clamped 0 would count as
// enough.
ProgressRewardState WarPassSystem::GetRepeatableRewardState(int32_t seasonId) const {
    return GetTokens(seasonId) - LastRowMinTokens(seasonId) >= GetRepeatableRewardMinTokens(seasonId)
               ? ProgressRewardState::Available
               : ProgressRewardState::Locked;
}

// Has no "obtained" flag to consult: the surplus over the last row alone decides, so the reward
// can be claimed again whenever the surplus covers the price. The season needs at least one level
// row.
bool WarPassSystem::TryIssueRepeatableReward(int32_t seasonId, std::optional<BaseReward>& reward) {
    reward.reset();
    if (!GetLastLevelSettings(seasonId)) return false;
    if (GetTokens(seasonId) - LastRowMinTokens(seasonId) < GetRepeatableRewardMinTokens(seasonId)) return false;
    metaSignals_.FireMetaSignal("WarPassIssueRepeatableRewardSignal", Args(seasonId));
    reward = GetRepeatableReward(seasonId);
    return true;
}

// The first level with the emoji wins. isWarPassReward is true only when the match is in the
// premium slot alone; an emoji in both slots of that level counts as free. When nothing matches,
// the outputs stay at -1 and false.
bool WarPassSystem::TryGetLevelIndexWithEmoji(const std::string& emojiCode, int32_t seasonId, int32_t& levelIndex,
                                              bool& isWarPassReward) const {
    levelIndex = -1;
    isWarPassReward = false;
    const auto season = GetSeason(seasonId);
    if (!season.Model || !season.Settings) return false;
    const auto levels = GetLevels(seasonId);
    // The type test must come first: it is false for an empty box, which keeps the code from being
    // read through one.
    auto isEmoji = [&](const SharedLogic::Box<BaseReward>& r) {
        return TypeOf(r) == RewardType::Emoji && r->Code && *r->Code == emojiCode;
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        if (isEmoji(levels[i].Settings->FreeRewardCode) || isEmoji(levels[i].Settings->PremiumRewardCode)) {
            levelIndex = static_cast<int32_t>(i);
            isWarPassReward = !isEmoji(levels[i].Settings->FreeRewardCode);
            return true;
        }
    }
    return false;
}

// The signal carries the season id stored in the model, or -1 when there is no model.
void WarPassSystem::AddTokens(int32_t amount) {
    auto* warPass = WarPassModel();
    metaSignals_.FireMetaSignal("WarPassAddTokensSignal", Args(warPass ? warPass->CurrenSeasonId : -1, amount));
}

void WarPassSystem::ClampTokenReward(int32_t& reward) const {
    if (!IsMaxLevel()) return;
    // Progress past the repeatable reward's price (70 of 50) must not turn a claim into a loss.
    reward = std::clamp(GetRepeatableRewardMinTokens() - GetRepeatableRewardTokens(), 0, std::max(reward, 0));
}

void WarPassSystem::AddTokensForBattle(Services::LocalPlayerBattleResult battleResult) {
    metaSignals_.FireMetaSignal("AddTokensForBattleWarPassSignal",
                                Args(static_cast<int32_t>(battleResult), timeDirector_.GetNow()));
}

int32_t WarPassSystem::TokenPool() const {
    auto* warPass = WarPassModel();
    return warPass && warPass->TokenPool.HasValue() ? warPass->TokenPool->Tokens : 0;
}

int32_t WarPassSystem::MaxTokenPool() const {
    const auto* settings = WarPassSettings();
    return settings && settings->TokenPoolSettings.HasValue() ? settings->TokenPoolSettings->BattleTokenPool : 0;
}

// Not a pure query: while the pool is below its maximum, each call fires the recovery signal. That
// happens before the model is read, so any recovery applied by then is reflected in the time
// returned. The result is not clamped and can be negative when the stored moment has passed.
Wire::TimeSpan WarPassSystem::TokenRecoveryTime() {
    if (TokenPool() < MaxTokenPool())
        metaSignals_.FireMetaSignal("ProceedTokenPoolRecoveryWarPassSignal", Args(timeDirector_.GetNow()));
    auto* warPass = WarPassModel();
    if (!warPass || !warPass->TokenPool.HasValue()) return Wire::TimeSpan();
    return warPass->TokenPool->nextPoolRecoveryTime - timeDirector_.GetNow();
}

// The price is set before the refusals for maximum level and missing gems, so a caller can show it
// even when the result is false. It is 0 only when no level was found or the row itself costs
// nothing.
bool WarPassSystem::TryBuyLevel(int32_t& price) {
    price = 0;
    // The purchase command checks and charges the price of the row being bought (the one after the
    // current level): the check here reads the same row, or it would let through a purchase the
    // command then refuses, or refuse one it would make.
    const auto next = GetNextLevel(CurrentSeasonId());
    if (!next) return false;
    price = next->Settings->SkipLevePrice;
    // The last level has no level after it: the purchase would take the gems for nothing.
    if (IsMaxLevel()) return false;
    if (!resources_.CanSpendGems(price)) return false;
    // Sent without arguments, so the command works out the season and level on its own; this is
    // why the checks above must read the same row as it does.
    metaSignals_.FireMetaSignal("BuyWarPassLevelSignal", {});
    return true;
}

// Turns a number of levels into a number of tokens that lands exactly on the target's threshold;
// progress already made inside the current level is absorbed. With thresholds 0, 100 and 250 and
// 120 tokens, the player is on level 1, and skipping one adds 250 - 120 = 130.
void WarPassSystem::WarpassPlusLevelsSkip(int32_t levelsAmount) {
    if (levelsAmount == 0) return;
    const int32_t season = CurrentSeasonId();
    const auto current = GetCurrentLevel(season);
    const auto last = GetLastLevelSettings(season);
    if (!current || !last) return;
    const int32_t target = current->Level() + levelsAmount;
    const int32_t tokens = GetTokens(season);
    if (target <= last->Level()) {
        AddTokens(GetLevels(season)[static_cast<size_t>(target)].MinTokens() - tokens);
    } else {
        // Beyond the last row each further level is worth one repeatable reward. In the same
        // example with a repeatable price of 50, skipping three gives target 4, two past the last
        // level 2, so 250 + 2 * 50 - 120 = 230 tokens are added.
        AddTokens(last->MinTokens() + (target - last->Level()) * GetRepeatableRewardMinTokens(season) - tokens);
    }
}

}  // namespace Halvrek::Client::WarPass
