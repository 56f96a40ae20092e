/*
 * Runs the war-pass rules: starting seasons, filling and draining the token pool, unlocking
 * levels, and paying or selling what a season offers. Commands read their settings through small
 * helpers that throw when a part is missing, then change the shared pass model and its statistics.
 * A battle first recovers the pool, then moves tokens from it to the season, which in turn unlocks
 * levels; these steps are nested commands run through the executioner. With no running season a
 * command returns without an error, while a reward request for an unknown season throws.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "meta/model/MetaModel.h"
#include "meta/model/shop/PaymentData.h"
#include "meta/rules/commands/autobattle/AddAutoBattleTokensForActivatePremiumWarPassMetaCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendTokenDoublersCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/warpass/ActivatePremiumPassWarPassCommand.h"
#include "meta/rules/commands/warpass/ActivatePremiumPassWarPassCommandRewardCommand.h"
#include "meta/rules/commands/warpass/AddTokensCommandWarPass.h"
#include "meta/rules/commands/warpass/AddTokensForBattleWarPassCommand.h"
#include "meta/rules/commands/warpass/BuyWarPassLevelCommand.h"
#include "meta/rules/commands/warpass/CheckCurrentSeasonLevelUnlockedCommand.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/commands/warpass/IssueFreeRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssuePremiumRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssueRepeatableRewardCommandWarpass.h"
#include "meta/rules/commands/warpass/ProceedTokenPoolRecoveryWarPassCommand.h"
#include "meta/rules/commands/warpass/UpdateAddTokenPoolTimeWarPassCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

namespace {

using GameProgressionModel::WarPassModel::SeasonModel;
using GameProgressionModel::WarPassModel::TokenPoolModel;
using GameProgressionModel::WarPassModel::WarPassLevel;
using GameProgressionModel::WarPassModel::WarPassModel;
using GameSettingsModels::WarPass::SeasonSettings;
using GameSettingsModels::WarPass::TokenPoolSettings;
using GameSettingsModels::WarPass::WarPassLevelSettings;
using GameSettingsModels::WarPass::WarPassSettings;
using GameStatisticsModel::WarPassSeasonStatistics;
using GameStatisticsModel::WarPassStatistics;
using SettingsLookup::WrappingAdd;
using Source::RewardData::BaseReward;

// The settings are optional in the model, so commands come through here to get a clear error
// instead of dereferencing null.
WarPassSettings& PassSettings(GameSettingsModels::GameSettings& settings) {
    if (!settings.WarPassSettings) throw NullReferenceError("no war-pass settings");
    return *settings.WarPassSettings;
}
const TokenPoolSettings& PoolSettings(GameSettingsModels::GameSettings& settings) {
    auto& pass = PassSettings(settings);
    if (!pass.TokenPoolSettings) throw NullReferenceError("no token-pool settings");
    return *pass.TokenPoolSettings;
}
WarPassModel& PassOf(MetaModel& model) { return *model.gameProgression->WarPassModel; }
WarPassStatistics& StatisticsOf(MetaModel& model) { return *model.gameStatistics->WarPassStatistics; }

// A missing level list counts as no levels, so loops over the levels simply do not run; callers
// that need a level test for 0 themselves.
int32_t LevelCount(const SeasonSettings& settings) {
    return settings.LevelsSettings ? static_cast<int32_t>(settings.LevelsSettings->size()) : 0;
}
// Takes a zero-based index into the level list, not the Level number stored in an entry. With
// three levels, 0 to 2 are accepted and 3 throws.
const WarPassLevelSettings& LevelSettings(const SeasonSettings& settings, int32_t level) {
    if (level < 0 || level >= LevelCount(settings))
        throw std::out_of_range("war-pass level " + std::to_string(level) + " outside the season's levels");
    const auto& entry = (*settings.LevelsSettings)[static_cast<size_t>(level)];
    if (!entry) throw NullReferenceError("null war-pass level settings");
    return *entry;
}

// A season the request names must exist in the model and in the settings.
SeasonModel& SeasonModelOf(WarPassModel& pass, int32_t seasonId) {
    SeasonModel* season = pass.GetSeason(seasonId);
    if (!season) throw std::out_of_range("no war-pass season " + std::to_string(seasonId) + " in the model");
    return *season;
}
const SeasonSettings& SeasonSettingsOf(WarPassSettings& settings, int32_t seasonId) {
    const SeasonSettings* season = settings.GetSeason(seasonId);
    if (!season) throw std::out_of_range("no war-pass season " + std::to_string(seasonId) + " in the settings");
    return *season;
}

// A null reward throws before the nested command runs, so at that point nothing has been paid.
void ApplyReward(ICommandExecutionerProvider& executioner, const Box<BaseReward>& reward) {
    if (!reward) throw NullReferenceError("null war-pass reward");
    executioner.ExecuteCommand(std::make_unique<ApplyRewardCommand>(*reward, -1, RewardSource::WarPass));
}

}  // namespace

// Starts the next season when none is running at CheckTime. It does nothing while the current
// season lasts or when no later season has begun, so it can be run repeatedly.
void CheckSeasonAvailabilityWarPassCommand::Execute() {
    // The settings and both lists are checked before the model changes. The pool settings are not
    // used here but are needed by the recovery at the end, which would otherwise throw with the
    // season already added.
    auto& settings = PassSettings(gameSettings());
    (void)PoolSettings(gameSettings());
    auto& model = metaModel();
    auto& pass = PassOf(model);
    auto& statistics = StatisticsOf(model);
    if (!pass.Seasons) throw NullReferenceError("null season list");
    if (!statistics.WarPassSeasonStatisticses) throw NullReferenceError("null season statistics list");
    const auto& pool = *pass.TokenPool;

    // An id of 0 or less means no season has been started yet. If the current season is gone from
    // the settings, the search below goes on as if it had ended.
    if (pass.CurrenSeasonId > 0) {
        const SeasonSettings* current = settings.GetSeason(pass.CurrenSeasonId);
        if (current && current->EndDate() > CheckTime) return;
    }
    // The start counts as inside the season and the end as outside, so two seasons that meet at
    // one moment do not overlap. Asking for a higher id keeps an earlier season from being started
    // again: after season 3, a running season 4 is taken while a future 5 is not.
    const SeasonSettings* next = SettingsLookup::FindFirst(settings.Seasons, [&](const SeasonSettings& s) {
        return s.SeasonId > pass.CurrenSeasonId && s.StartDate <= CheckTime && s.EndDate() > CheckTime;
    });
    if (!next) return;

    SeasonModel season;
    season.SeasonId = next->SeasonId;
    season.Levels.emplace();
    // Gives the model one entry per level of the settings, at the same index; unlocking and reward
    // claims rely on the two lists lining up.
    for (int32_t i = 0; i < LevelCount(*next); ++i) season.Levels->emplace_back(WarPassLevel{});
    const int32_t id = next->SeasonId;
    pass.CurrenSeasonId = id;
    pass.Seasons->emplace_back(std::move(season));
    // The id is captured by value because the lambda runs after Execute has returned, when its
    // locals are gone; pass is captured by reference and has to outlive the event.
    AddPostExecutionEvents([&pass, id] { pass.InvokeOnSeasonStart(id); });
    statistics.CreateSeasonStatistics(id);
    // Passes the pool's own recovery time as the check time, so the test for a due refill holds at
    // once. A pool that is not full gets a portion now: 50 of 200 with portions of 50 becomes 100,
    // and the new, later recovery time then ends the loop.
    executioner().ExecuteCommand(std::make_unique<ProceedTokenPoolRecoveryWarPassCommand>(pool.nextPoolRecoveryTime));
}

void AddTokensCommandWarPass::Execute() {
    auto& pass = PassOf(metaModel());
    SeasonModel* season = pass.GetSeason(SeasonId);
    // Before the first season, or for a season the player never had, there is nowhere to add.
    if (!season) return;
    // The tokens go in before the nested check, which compares the season's new total with the
    // level thresholds.
    season->Tokens->Add(Amount, *this);
    pass.InvokeOnTokensAdded(SeasonId, Amount);
    executioner().ExecuteCommand(std::make_unique<CheckCurrentSeasonLevelUnlockedCommand>());
}

// Brings the unlocked flags up to date with the current season's tokens. It may be run at any
// time, as levels already unlocked are skipped and raise no second event.
void CheckCurrentSeasonLevelUnlockedCommand::Execute() {
    auto& pass = PassOf(metaModel());
    SeasonModel* season = pass.GetCurrentSeason();
    const SeasonSettings* settings = season ? PassSettings(gameSettings()).GetSeason(season->SeasonId) : nullptr;
    if (!season || !settings || !season->Levels) return;
    const int32_t tokens = season->Tokens->Value;
    // The model's list was sized when the season started and the settings may differ since, so the
    // shorter of the two bounds the loop.
    const int32_t count = std::min(static_cast<int32_t>(season->Levels->size()), LevelCount(*settings));
    for (int32_t i = 0; i < count; ++i) {
        auto& level = (*season->Levels)[static_cast<size_t>(i)];
        const auto& levelSettings = (*settings->LevelsSettings)[static_cast<size_t>(i)];
        // Goes on after a level that is out of reach instead of stopping, so the thresholds need
        // not be sorted. With MinTokens of 0, 100 and 250 and a total of 120, the first two levels
        // are unlocked.
        if (!level || !levelSettings || level->IsUnlocked || levelSettings->MinTokens > tokens) continue;
        level->IsUnlocked = true;
        pass.InvokeOnWarPassLevelUnlocked(season->SeasonId, levelSettings->Level);
    }
}

// Pays a battle's tokens out of the pool and adds doublers on top. With a base of 30, a pool of 20
// and 5 doublers, 20 tokens leave the pool, 5 doublers are spent and the season gains 25.
void AddTokensForBattleWarPassCommand::Execute() {
    const auto& poolSettings = PoolSettings(gameSettings());
    auto& model = metaModel();
    auto& pass = PassOf(model);
    SeasonModel* season = pass.GetCurrentSeason();
    WarPassSeasonStatistics* seasonStatistics =
        season ? StatisticsOf(model).GetSeasonStatistics(season->SeasonId) : nullptr;
    // No season running (before the first one) or no record of it: the battle gives no tokens and
    // the pool is left as it is.
    if (!season || !seasonStatistics) return;
    auto& doublers = *model.gameResources->TokenDoublers;
    auto& pool = *pass.TokenPool;

    int32_t base = 0;
    // Any other result leaves the base at 0: no tokens are taken, yet the recovery and the
    // commands below still run with amounts of 0.
    switch (battleResult) {
        case 0: base = poolSettings.TokensForWin; break;
        case 1: base = poolSettings.TokensForLose; break;
        case 2: base = poolSettings.TokensForDraw; break;
        default: break;
    }
    // Has to come before the pool is read, so that portions due by addTime are there for this
    // battle to draw on.
    executioner().ExecuteCommand(std::make_unique<ProceedTokenPoolRecoveryWarPassCommand>(addTime));
    const int32_t before = pool.Tokens;
    // Neither a negative result amount nor a pool below 0 may take tokens into the negative.
    const int32_t fromPool = std::max(0, std::min(base, before));
    pool.Tokens = before - fromPool;
    // A full pool has no refill running, so the clock starts when a battle finds it full. A pool
    // that was already short keeps the refill it is waiting for, or frequent battles would push it
    // back again and again. The tokens must be taken first, because the nested command measures
    // the gap that is left.
    if (before >= poolSettings.BattleTokenPool)
        executioner().ExecuteCommand(std::make_unique<UpdateAddTokenPoolTimeWarPassCommand>(addTime));
    // A doubler adds one token to one token drawn from the pool, so the number used is limited by
    // both. A negative doubler count is treated as 0.
    const int32_t doubled = std::max(0, std::min(doublers.Value, fromPool));
    executioner().ExecuteCommand(std::make_unique<SpendTokenDoublersCommand>(doubled));
    pass.InvokeOnTokensForBattleAdded(fromPool, doubled);
    seasonStatistics->WarTokensFromBattles = WrappingAdd(seasonStatistics->WarTokensFromBattles, fromPool);
    seasonStatistics->WarTokensDoubledFromBattles = WrappingAdd(seasonStatistics->WarTokensDoubledFromBattles, doubled);
    executioner().ExecuteCommand(std::make_unique<AddTokensCommandWarPass>(season->SeasonId, fromPool + doubled));
}

// Catches up on refills that fell due since the last call, one portion per turn of the loop, until
// the pool is full or the next refill lies after checkTime.
void ProceedTokenPoolRecoveryWarPassCommand::Execute() {
    const auto& settings = PoolSettings(gameSettings());
    auto& pool = *PassOf(metaModel()).TokenPool;
    // A portion of 0 or less would never fill the pool: such settings mean no recovery.
    if (settings.PartsOfAccrual <= 0) return;
    while (pool.Tokens != settings.BattleTokenPool && checkTime >= pool.nextPoolRecoveryTime) {
        // The sum is made in 64 bits so that a large portion cannot overflow, then cut to the pool
        // size. With a size of 200 and portions of 50, 180 tokens become 200, not 230.
        pool.Tokens = static_cast<int32_t>(
            std::min<int64_t>(int64_t{pool.Tokens} + settings.PartsOfAccrual, settings.BattleTokenPool));
        // A full pool schedules nothing; its old recovery time stays until a battle finds the pool
        // full and sets a new one.
        if (pool.Tokens == settings.BattleTokenPool) break;
        // Counts on from the refill that was due, not from checkTime, so waiting time is not lost.
        // With six hours a portion, a refill due at 10:00 and a check at 17:00, refills are
        // granted for 10:00 and 16:00 and the next is set for 22:00.
        executioner().ExecuteCommand(std::make_unique<UpdateAddTokenPoolTimeWarPassCommand>(pool.nextPoolRecoveryTime));
    }
}

// Sets the time of the next refill in proportion to the tokens it will bring. It reads the pool as
// it stands, so callers change the token count first.
void UpdateAddTokenPoolTimeWarPassCommand::Execute() {
    const auto& settings = PoolSettings(gameSettings());
    auto& pool = *PassOf(metaModel()).TokenPool;
    // A pool of no size holds nothing and has nothing to schedule.
    if (settings.BattleTokenPool <= 0) return;
    // The last portion may be smaller than the others and then takes less time: with 180 of 200
    // tokens and portions of 50, it is 20.
    const int32_t portion = std::min(settings.BattleTokenPool - pool.Tokens, settings.PartsOfAccrual);
    // The whole refill time is spread over the pool size and rounded down to whole seconds. 24
    // hours for 200 tokens is 86400 / 200 = 432 seconds a token, so a portion of 50 takes 21600
    // seconds, or six hours. The unsigned product wraps for extreme hours, where a signed one
    // would be undefined.
    const int32_t secondsPerToken =
        static_cast<int32_t>(static_cast<uint32_t>(settings.TimeToAllTokenPoolRecoveryInHours) * 3600u) /
        settings.BattleTokenPool;
    const int64_t seconds = int64_t{secondsPerToken} * portion;
    pool.nextPoolRecoveryTime = checkTime.AddTicks(seconds * Wire::TimeSpan::TicksPerSecond);
}

// Shared body of the free and premium claims. An unknown season or level is an error, whereas a
// missing premium pass or too few tokens just ends the claim without a change.
void BaseIssueRewardCommandWarPass::IssueReward(bool premium) {
    auto& settings = PassSettings(gameSettings());
    auto& pass = PassOf(metaModel());
    SeasonModel& season = SeasonModelOf(pass, SeasonId);
    const WarPassLevelSettings& level = LevelSettings(SeasonSettingsOf(settings, SeasonId), Level);
    // The level passed the check against the settings above; the model has its own list, which may
    // be shorter or hold a null entry.
    if (!season.Levels || Level < 0 || static_cast<size_t>(Level) >= season.Levels->size() ||
        !(*season.Levels)[static_cast<size_t>(Level)])
        throw std::out_of_range("war-pass level " + std::to_string(Level) + " outside the season's model");
    if (premium && !season.PremiumPassIsActive) return;
    // Compares the tokens with the threshold directly, so a claim does not depend on the level's
    // IsUnlocked flag.
    if (season.Tokens->Value < level.MinTokens) return;
    // The reward is paid before the level is marked: a reward that fails leaves the claim open.
    ApplyReward(executioner(), premium ? level.PremiumRewardCode : level.FreeRewardCode);
    if (premium) pass.IssuePremiumReward(SeasonId, Level);
    else pass.IssueFreeReward(SeasonId, Level);
}

void IssueFreeRewardCommandBaseIssueRewardCommandWarPass::Execute() { IssueReward(false); }

void IssuePremiumRewardCommandBaseIssueRewardCommandWarPass::Execute() { IssueReward(true); }

// Sells one repeatable reward for tokens collected beyond the last level's threshold. With a last
// threshold of 1000, a price of 200 and 1250 tokens, one reward is paid and 1050 remain; a further
// request finds a surplus of 50 and does nothing.
void IssueRepeatableRewardCommandWarpass::Execute() {
    auto& settings = PassSettings(gameSettings());
    SeasonModel& season = SeasonModelOf(PassOf(metaModel()), SeasonId);
    const SeasonSettings& seasonSettings = SeasonSettingsOf(settings, SeasonId);
    if (LevelCount(seasonSettings) == 0) throw std::out_of_range("a war-pass season without levels");
    const int32_t last = LevelSettings(seasonSettings, LevelCount(seasonSettings) - 1).MinTokens;
    if (!seasonSettings.RepeatableRewardSettings) throw NullReferenceError("no repeatable war-pass reward");
    const auto& repeatable = *seasonSettings.RepeatableRewardSettings;
    if (!repeatable.RewardCode) throw NullReferenceError("null repeatable war-pass reward");
    const int32_t price = repeatable.MinPoints;
    auto& tokens = *season.Tokens;
    // Subtracts in 64 bits, so extreme settings cannot overflow the surplus.
    if (int64_t{tokens.Value} - last < price) return;
    const int32_t saved = tokens.Value;
    // The price is taken before the reward is applied, so the old total is kept to put back if the
    // reward throws. The exception is passed on to the caller afterwards.
    tokens.Spend(price, *this);
    try {
        ApplyReward(executioner(), repeatable.RewardCode);
    } catch (...) {
        tokens.Value = saved;  // nothing was bought
        throw;
    }
}

// Sells a level for gems by raising the season's tokens to that level's threshold.
void BuyWarPassLevelCommand::Execute() {
    auto& model = metaModel();
    auto& pass = PassOf(model);
    SeasonModel* season = pass.GetCurrentSeason();
    if (!season) return;  // no season has started
    const SeasonSettings& settings = SeasonSettingsOf(PassSettings(gameSettings()), season->SeasonId);
    WarPassSeasonStatistics* seasonStatistics = StatisticsOf(model).GetSeasonStatistics(season->SeasonId);
    if (!seasonStatistics) return;
    const int32_t count = LevelCount(settings);
    if (count == 0) throw std::out_of_range("a war-pass season without levels");
    auto& tokens = *season->Tokens;
    auto& resources = *model.gameResources;

    int32_t current = count - 1;
    // Searches from the top, so the first match is the highest level reached: thresholds of 0, 100
    // and 250 with 120 tokens give index 1.
    for (int32_t i = count - 1; i >= 0; --i) {
        if (LevelSettings(settings, i).MinTokens <= tokens.Value) {
            current = i;
            break;
        }
    }
    const int32_t currentNumber = LevelSettings(settings, current).Level;
    // The level's stored number, not its index, leads to the next entry, so the settings have to
    // number the levels from 0 in list order.
    const int32_t nextIndex = currentNumber + 1 < count && currentNumber + 1 >= 0 ? currentNumber + 1 : current;
    const WarPassLevelSettings& next = LevelSettings(settings, nextIndex);
    const int32_t price = next.SkipLevePrice;
    // Too few gems end the purchase here, before tokens, gems or statistics are touched.
    if (resources.Gems->Value < price) return;

    // Adds exactly what is missing to the threshold: from 120 tokens to a level at 250 it adds
    // 130. The subtraction is unsigned so that it wraps instead of overflowing.
    tokens.Add(static_cast<int32_t>(static_cast<uint32_t>(next.MinTokens) - static_cast<uint32_t>(tokens.Value)), *this);
    executioner().ExecuteCommand(std::make_unique<SpendGemsCommand>(price));
    SharedLogic::Shop::PaymentData payment;
    payment.Price = price;
    payment.Amount = 1;
    payment.ProductId = "BuyWarPassLevel_" + std::to_string(next.Level);
    payment.PurchaseType = SharedLogic::Shop::PurchaseType::BuyWarPassLevel;
    payment.CurrencyType = SharedLogic::Shop::CurrencyType::Gems;
    resources.InvokeOnCurrencyPaymentEvent(payment);
    seasonStatistics->WarpassLevelSkipCount = WrappingAdd(seasonStatistics->WarpassLevelSkipCount, 1);
}

// Turns on the premium side of the current season, which premium claims test for, counts the
// purchase and grants the auto-battle share.
void ActivatePremiumPassWarPassCommand::Execute() {
    auto& model = metaModel();
    auto& pass = PassOf(model);
    SeasonModel* season = pass.GetCurrentSeason();
    if (!season) return;  // no season has started
    // The nested auto-battle share needs its settings: checked before anything changes.
    if (!gameSettings().AutoBattleSettings) throw NullReferenceError("no auto-battle settings");
    auto& statistics = StatisticsOf(model);
    season->PremiumPassIsActive = true;
    statistics.WarpassBoughtTimes = WrappingAdd(statistics.WarpassBoughtTimes, 1);
    executioner().ExecuteCommand(
        std::make_unique<SharedLogic::Commands::Battle::AddAutoBattleTokensForActivatePremiumWarPassMetaCommand>());
    // The id is copied out for the event, which runs after this command and so must not refer to a
    // local.
    const int32_t id = season->SeasonId;
    AddPostExecutionEvents([&pass, id] { pass.InvokeOnActivatePremiumPass(id); });
}

// Delegates to the ordinary activation, so a pass gained as a reward goes through the same checks
// and raises the same event.
void ActivatePremiumPassWarPassCommandRewardCommand::Execute() {
    executioner().ExecuteCommand(
        std::make_unique<ActivatePremiumPassWarPassCommand>(PassOf(metaModel()).CurrenSeasonId));
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
