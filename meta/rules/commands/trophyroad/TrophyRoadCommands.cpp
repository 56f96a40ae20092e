/*
 * Runs the trophy-road commands against two parallel structures: the arena table of the settings
 * and the arena states of the player's model, matched by position. A battle reward leads to a
 * trophy change, which leads to the arena check, each step run as a nested command through the
 * executioner. Claims look up settings and state first, apply the reward and then mark it.
 * Migration grows the model to the shape of the settings, which the arena check relies on.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "meta/model/MetaModel.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/rules/commands/nations/AddRatingNationMetaCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/triggers/AddGameTriggerCommand.h"
#include "meta/rules/commands/trophyroad/AddRewardForBattleTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/AddTrophiesCommand.h"
#include "meta/rules/commands/trophyroad/ChangeEndlessRewardsIndexCommand.h"
#include "meta/rules/commands/trophyroad/CheckTrophyRoadArenaAndRewardUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueRewardForArenaUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadEndlessRewardCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadRewardCommand.h"
#include "meta/rules/commands/trophyroad/MigrateTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/ShowArenaCommand.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

namespace {

using GameSettingsModels::ArenaSettings;
using GameSettingsModels::TrophyRoadSettings;
using MetaModels::Commands::ApplyRewardCommand;
using MetaModels::Commands::RewardSource;
using MetaModels::GameProgressionModel::ArenaModel;
using MetaModels::GameProgressionModel::TrophyRoadModel;
using MetaModels::GameProgressionModel::TrophyRoadRewardModel;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

// Hands out a mutable reference because the endless reward command writes a gold range into the
// settings.
TrophyRoadSettings& RoadSettings(GameSettingsModels::GameSettings& settings) {
    if (!settings.TrophyRoadSettings) throw NullReferenceError("no trophy-road settings");
    return *settings.TrophyRoadSettings;
}

TrophyRoadModel& Road(MetaModels::MetaModel& model) { return *model.gameProgression->TrophyRoadModel; }

// Element i of a nullable array of nullable records; anything missing is an error of the request.
template <class T>
T& At(RecordArray<T>& array, int32_t index, const char* what) {
    // Checks run from the outside in: the array, the index, then the entry. With three entries,
    // indexes 0 to 2 pass while -1 and 3 throw; the text in what names the culprit in the error.
    if (!array) throw NullReferenceError(std::string("null ") + what);
    if (index < 0 || static_cast<size_t>(index) >= array->size())
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside the array");
    auto& entry = (*array)[static_cast<size_t>(index)];
    if (!entry) throw NullReferenceError(std::string("null entry of ") + what);
    return *entry;
}
template <class T>
const T& At(const RecordArray<T>& array, int32_t index, const char* what) {
    // The cast only lets both overloads share one body; nothing is written and the result is const
    // again.
    return At(const_cast<RecordArray<T>&>(array), index, what);
}

// The result refers into the settings and is not a copy.
const BaseReward& RewardOf(const Box<BaseReward>& reward) {
    if (!reward) throw NullReferenceError("null reward in the trophy-road settings");
    return *reward;
}

// The arena check reads arena model i and its reward states for every arena of the settings: a
// road the model does not match fails before anything changes.
void CheckRoadShape(const TrophyRoadSettings& settings, TrophyRoadModel& road) {
    if (!settings.Arenas) throw NullReferenceError("null arena table");
    for (int32_t i = 0; i < static_cast<int32_t>(settings.Arenas->size()); ++i) {
        const ArenaSettings& arena = At(settings.Arenas, i, "arena settings");
        ArenaModel& model = At(road.ArenaModels, i, "arena model");
        // An arena without a reward list counts as having none. The model may hold more arenas or
        // rewards than the settings; the extra ones are not looked at.
        const int32_t rewards = arena.Rewards ? static_cast<int32_t>(arena.Rewards->size()) : 0;
        // The lookups are made only for the exceptions they throw, so their results are dropped.
        for (int32_t j = 0; j < rewards; ++j) {
            (void)At(arena.Rewards, j, "arena reward settings");
            (void)At(model.rewardModels, j, "arena reward state");
        }
    }
}

void ApplyReward(MetaModels::ICommandExecutionerProvider& executioner, const BaseReward& reward, int32_t visualId,
                 RewardSource source) {
    executioner.ExecuteCommand(std::make_unique<ApplyRewardCommand>(reward, visualId, source));
}

}  // namespace

// The nested trophy command makes the same shape and trigger-list checks, but by then the gold
// would already be paid. Making them here first lets a bad model fail with nothing granted.
void AddRewardForBattleTrophyRoadCommand::Execute() {
    const auto& settings = RoadSettings(gameSettings());
    auto& road = Road(metaModel());
    CheckRoadShape(settings, road);
    if (!metaModel().metaGameTriggers->values) throw NullReferenceError("null trigger list");
    int32_t gold = 0;
    // A result of 0 is the won battle. Any other result leaves the gold at 0 and draws nothing
    // from the generator.
    if (BattleResult == 0) {
        // The best count is used, not the current one, so losing trophies does not move the player
        // to a lower arena's gold range.
        const ArenaSettings* arena = settings.GetArenaByTrophies(road.MaximumAchievedTrophies->Value);
        if (!arena) throw std::out_of_range("no arena for the best trophy count");
        gold = random().Next(arena->GoldRewardMin, arena->GoldRewardMax);
    }
    int32_t trophies = 0;
    const auto& variants = gameSettings().BattleVariants;
    const auto* variant =
        variants ? SettingsLookup::FindFirst(variants->Variants,
                                             [&](const GameSettingsModels::BattleVariantSettings& s) {
                                                 return s.BattleMode == BattleMode;
                                             })
                 : nullptr;
    // Without a matching variant, or with another reward type, the gold stays as drawn and the
    // trophies stay 0.
    if (variant && variant->RewardType == GameSettingsModels::BattleVariantRewardType::Default) {
        // Multiplying as unsigned makes an overflow wrap instead of being undefined. A draw of 40
        // becomes 120; a battle that was not won stays at 0 but still gets its trophies.
        gold = static_cast<int32_t>(static_cast<uint32_t>(gold) * 3u);
        trophies = TrophyReward;
    }
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::AddGoldCommand>(gold, RewardSource::Battle));
    // Runs even with 0 trophies, so the arena check at its end takes place after every battle.
    executioner().ExecuteCommand(std::make_unique<AddTrophiesCommand>(trophies, time));
    // Reports the gold after tripling, once both nested commands are done.
    road.InvokeOnTrophyRoadRewardForBattleAdded(trophies, gold, *this);
}

void AddTrophiesCommand::Execute() {
    const auto& settings = RoadSettings(gameSettings());
    auto& road = Road(metaModel());
    CheckRoadShape(settings, road);
    // The arena check at the end logs triggers into this list; testing it now keeps a missing list
    // from failing after the counts have changed.
    if (!metaModel().metaGameTriggers->values) throw NullReferenceError("null trigger list");
    auto& current = *road.Trophies;
    auto& maximum = *road.MaximumAchievedTrophies;
    const int32_t cap = TrophyRoadSettings::GetMaxTrophies();
    current.Add(Amount, cap, *this);
    // How far the new count is above the best one. With a best of 500, a count of 530 gives 30 and
    // raises the best to 530; a count of 490 gives -10, which the max below turns into 0, so the
    // best never drops here.
    const auto growth =
        static_cast<int32_t>(static_cast<uint32_t>(current.Value) - static_cast<uint32_t>(maximum.Value));
    maximum.Add(std::max(0, growth), cap, *this);
    // Equality also holds when the count only climbs back to the old best, so the date is renewed
    // then too.
    if (current.Value == maximum.Value) road.DateMaximumTrophies = time;
    // Passes the requested Amount, not a difference measured on the trophy counter.
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::Nations::AddRatingNationMetaCommand>(Amount));
    // Comes last because the check reads the current count written above.
    executioner().ExecuteCommand(std::make_unique<CheckTrophyRoadArenaAndRewardUnlockCommand>(time));
}

void CheckTrophyRoadArenaAndRewardUnlockCommand::Execute() {
    const auto& settings = RoadSettings(gameSettings());
    auto& road = Road(metaModel());
    CheckRoadShape(settings, road);
    if (!metaModel().metaGameTriggers->values) throw NullReferenceError("null trigger list");
    // Uses the current count, not the best one, and reads it once for the whole pass.
    const int32_t trophies = road.Trophies->Value;
    for (int32_t i = 0; i < static_cast<int32_t>(settings.Arenas->size()); ++i) {
        const ArenaSettings& arena = At(settings.Arenas, i, "arena settings");
        ArenaModel& model = At(road.ArenaModels, i, "arena model");
        // The flag makes the check repeatable: an arena needing 300 opens at 320 and is skipped by
        // later runs, also when the count has fallen to 250.
        if (!model.IsUnlocked && trophies >= arena.MinTrophies) {
            // Set before the notices and the trigger, so whatever they start already finds the
            // arena open.
            model.IsUnlocked = true;
            road.InvokeOnLevelUp(arena.Level, *this);
            // The -1 stands for the arena itself; the rewards below pass their position, which
            // starts at 0.
            road.InvokeTrophyRoadStepReached(arena.Level, -1, settings, *this);
            // The id is built from the Level of the settings, not from the loop position: level 3
            // gives Arena3_Unlock.
            executioner().ExecuteCommand(std::make_unique<Common::AddGameTriggerCommand>(
                "Arena" + std::to_string(arena.Level) + "_Unlock", time));
        }
        const int32_t rewards = arena.Rewards ? static_cast<int32_t>(arena.Rewards->size()) : 0;
        for (int32_t j = 0; j < rewards; ++j) {
            const auto& reward = At(arena.Rewards, j, "arena reward settings");
            TrophyRoadRewardModel& state = At(model.rewardModels, j, "arena reward state");
            // A reward is judged by its own threshold alone, whether or not its arena is open.
            // Unreached ones are skipped rather than ending the loop, so the thresholds need not
            // be sorted.
            if (state.IsUnlocked || trophies < reward.MinTrophies) continue;
            state.IsUnlocked = true;
            road.InvokeOnRewardUnlocked(arena.Level, j, *this);
            road.InvokeTrophyRoadStepReached(arena.Level, j, settings, *this);
            // The reward number is its zero-based position: the first reward of level 3 gives
            // Arena3_Reward0_Unlock.
            executioner().ExecuteCommand(std::make_unique<Common::AddGameTriggerCommand>(
                "Arena" + std::to_string(arena.Level) + "_Reward" + std::to_string(j) + "_Unlock", time));
        }
    }
}

// The reward is paid before the claim is marked: a reward that fails to apply leaves the claim open.
void IssueRewardForArenaUnlockCommand::Execute() {
    const auto& settings = RoadSettings(gameSettings());
    // Both lookups come before the payment, so a bad index or a missing reward throws with nothing
    // granted.
    ArenaModel& model = At(Road(metaModel()).ArenaModels, ArenaLevel, "arena model");
    const BaseReward& reward = RewardOf(At(settings.Arenas, ArenaLevel, "arena settings").RewardForArenaUnlock);
    // This command carries no visual id, so -1 is passed in its place.
    ApplyReward(executioner(), reward, -1, RewardSource::TrophyRoad);
    model.IsRewardForArenaUnlockObtained = true;
}

void IssueTrophyRoadRewardCommand::Execute() {
    const auto& settings = RoadSettings(gameSettings());
    ArenaModel& model = At(Road(metaModel()).ArenaModels, ArenaLevel, "arena model");
    // State and reward are both resolved before anything is paid, so a reward that exists on only
    // one side fails without effect.
    TrophyRoadRewardModel& state = At(model.rewardModels, RewardIndex, "arena reward state");
    const auto& arena = At(settings.Arenas, ArenaLevel, "arena settings");
    const BaseReward& reward = RewardOf(At(arena.Rewards, RewardIndex, "arena reward settings").Reward);
    ApplyReward(executioner(), reward, RewardVisualId, RewardSource::TrophyRoad);
    // Reached only if the reward was applied without an exception; until then the reward stays
    // unclaimed.
    state.IsObtained = true;
}

void IssueTrophyRoadEndlessRewardCommand::Execute() {
    auto& settings = RoadSettings(gameSettings());
    if (!settings.Endless) throw NullReferenceError("no endless trophy-road settings");
    BaseReward& entry = At(settings.Endless->Rewards, RewardIndex, "endless reward");
    // Other reward kinds keep the range of their own entry. For gold, a last arena paying 100 to
    // 200 sets the entry to exactly that before it is applied.
    if (entry.RewardType == RewardType::Gold) {
        // Last by table position, not by highest threshold.
        const ArenaSettings* last = SettingsLookup::Last(settings.Arenas);
        if (!last) throw std::out_of_range("no arena for the endless gold range");
        entry.MinValue = last->GoldRewardMin;
        entry.MaxValue = last->GoldRewardMax;
    }
    ApplyReward(executioner(), entry, RewardVisualId, RewardSource::TrophyRoad);
}

void ChangeEndlessRewardsIndexCommand::Execute() {
    auto& road = Road(metaModel());
    // A model without endless state gets an empty one on first use, so the writes below have a
    // target.
    if (!road.EndlessModel) road.EndlessModel = MetaModels::GameProgressionModel::EndlessModel{};
    auto& endless = *road.EndlessModel;
    endless.AvailableRewardsIndex = RewardsIndex;
    endless.CountObtainedRewards = CountObtainedRewards;
    endless.HasEndlessReward = HasEndlessReward;
    road.InvokeOnChangeEndlessRewards(endless.AvailableRewardsIndex, endless.CountObtainedRewards,
                                      endless.HasEndlessReward, *this);
}

void MigrateTrophyRoadCommand::Execute() {
    auto& settings = RoadSettings(gameSettings());
    auto& road = Road(metaModel());
    // An equal or newer stored version ends the run here, before the season check as well.
    if (road.CurrentTrophyRoadVersion >= settings.TrophyRoadVersion) return;
    // Both arrays are tested before the season command, so a missing one fails before anything has
    // changed.
    if (!settings.Arenas) throw NullReferenceError("null arena table");
    if (!road.ArenaModels) throw NullReferenceError("null arena model array");
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::CheckSeasonAvailabilityWarPassCommand>(CheckTime));
    // New settings may have more arenas or rewards than the model: the new ones start locked and
    // unclaimed, so the arena check and the claims find a state for each.
    auto& arenas = *road.ArenaModels;
    for (size_t i = 0; i < settings.Arenas->size(); ++i) {
        const auto& arena = (*settings.Arenas)[i];
        if (i >= arenas.size()) {
            ArenaModel model;
            // A null settings entry has no level to copy, so its position stands in.
            model.Level = arena ? arena->Level : static_cast<int32_t>(i);
            arenas.emplace_back(std::move(model));
        }
        if (!arenas[i]) arenas[i] = ArenaModel{};
        auto& states = arenas[i]->rewardModels;
        if (!states) states.emplace();
        // Lists only grow: one state against three rewards gains two, while surplus states are
        // kept.
        const size_t rewards = arena && arena->Rewards ? arena->Rewards->size() : 0;
        while (states->size() < rewards) states->emplace_back(TrophyRoadRewardModel{});
    }
    // Needs the loop above to have finished: it indexes arenas and states without range checks,
    // relying on every settings position now having a counterpart.
    for (int32_t i = 0; i < static_cast<int32_t>(settings.Arenas->size()); ++i) {
        const auto& arena = (*settings.Arenas)[static_cast<size_t>(i)];
        if (!arena || !arena->Rewards) continue;
        for (int32_t j = 0; j < static_cast<int32_t>(arena->Rewards->size()); ++j) {
            const auto& reward = (*arena->Rewards)[static_cast<size_t>(j)];
            const auto& state = (*arenas[static_cast<size_t>(i)]->rewardModels)[static_cast<size_t>(j)];
            // Null entries are skipped instead of throwing, and rewards that were never claimed
            // are left for the normal claim.
            if (!reward || !reward->Reward || !state || !state->IsObtained) continue;
            if (std::find(AffectedRewardTypes.begin(), AffectedRewardTypes.end(), reward->Reward->RewardType) ==
                AffectedRewardTypes.end())
                continue;
            // The obtained flag is already set and stays so; the source None sets these grants
            // apart from ordinary road claims.
            ApplyReward(executioner(), *reward->Reward, -1, RewardSource::None);
        }
    }
    // Stored last, so a grant that throws leaves the old version in place and the next run does
    // the migration again.
    road.CurrentTrophyRoadVersion = settings.TrophyRoadVersion;
}

void ShowArenaCommand::Execute() { At(Road(metaModel()).ArenaModels, ArenaLevel, "arena model").IsViewed = true; }

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
