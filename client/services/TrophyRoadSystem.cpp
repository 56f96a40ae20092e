/*
 * Joins the trophy-road settings with the player's progress and turns requests into meta signals.
 * A model update stores the model, forwards its road events to the signal bus and asks for a
 * migration; before the first one Model() throws. Arena queries read settings and model afresh and
 * hand back ArenaModelAndSettings pairs, in which the model half may be null. The issuing, endless
 * and battle methods do not write the model themselves: they work out the arguments and fire a
 * signal. Rewards are judged by the highest trophies achieved, not by the present count.
 */
#include "client/services/TrophyRoadSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Services {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::RewardType;
namespace Settings = SharedLogic::GameSettingsModels;

RewardType TypeOf(const SharedLogic::Box<SharedLogic::Source::RewardData::BaseReward>& reward) {
    return reward.HasValue() ? reward->RewardType : RewardType::None;
}

int32_t CountOf(const SharedLogic::RecordArray<Settings::TrophyRoadRewardSettings>& rewards) {
    return rewards ? static_cast<int32_t>(rewards->size()) : 0;
}
}  // namespace

std::optional<std::string> ArenaModelAndSettings::ArenaSpriteCode() const {
    if (!Settings->Locations || Settings->Locations->empty()) return std::nullopt;
    return Settings->Locations->back();
}

std::optional<std::string> ArenaModelAndSettings::ArenaName() const {
    // Levels count from 0 and the text keys from 1: level 0 reads Arena/arena1.
    return LocalizationTable::Current().Text("Arena/arena" + std::to_string(Level() + 1));
}

TrophyRoadSystem::TrophyRoadSystem(Signals::SignalHub& signalBus, IMetaModelFeed& models,
                                   IGameSettingsSource& settings, IMetaClock& timeDirector,
                                   ILeaderboardResults& leaderboardDirector, IMetaSignalPort& metaSignals,
                                   ISharedRandom& random)
    : signalBus_(signalBus),
      settingsProvider_(settings),
      timeDirector_(timeDirector),
      leaderboardDirector_(leaderboardDirector),
      metaSignals_(metaSignals),
      random_(random) {
    modelUpdated_ = models.SubscribeMetaModelUpdated([this](MetaModel& m) { OnMetaModelUpdate(m); });
}

void TrophyRoadSystem::OnMetaModelUpdate(MetaModel& model) {
    // The model and the handlers are in place before CheckMigrate fires, so a road event raised
    // while the migration runs is already forwarded.
    model_ = &model;
    auto& road = *model.gameProgression->TrophyRoadModel;
    road.OnLevelUp.Subscribe([this](int32_t level) { signalBus_.Fire(TrophyRoadLevelUpSignal{level}); });
    road.OnRewardUnlocked.Subscribe([this](int32_t arena, int32_t reward) {
        signalBus_.Fire(TrophyRoadRewardUnlockSignal{arena, reward});
    });
    road.OnInvokeTrophyRoadStepReached.Subscribe(
        [this](int32_t step) { signalBus_.Fire(TrophyRoadStepReachedSignal{step}); });
    CheckMigrate();
}

const Settings::TrophyRoadSettings& TrophyRoadSystem::Road() const {
    const auto* settings = settingsProvider_.CurrentGameSettings();
    if (!settings || !settings->TrophyRoadSettings) throw std::logic_error("no trophy-road settings");
    return *settings->TrophyRoadSettings;
}

SharedLogic::MetaModels::GameProgressionModel::TrophyRoadModel& TrophyRoadSystem::Model() const {
    if (!model_) throw std::logic_error("trophy road read before the first model");
    return *model_->gameProgression->TrophyRoadModel;
}

ArenaModelAndSettings TrophyRoadSystem::Pair(const Settings::ArenaSettings* arena) const {
    if (!arena) throw std::logic_error("the trophy road has no arenas");
    auto& road = Model();
    // Looks the model up by the arena's level. Without a model list the pair carries null there,
    // so code that reads Model has to test it.
    return {road.ArenaModels ? road.GetArenaModel(arena->Level) : nullptr, arena};
}

int32_t TrophyRoadSystem::Trophies() const { return Model().Trophies->Value; }
int32_t TrophyRoadSystem::MaximumAchievedTrophies() const { return Model().MaximumAchievedTrophies->Value; }
Wire::DateTime TrophyRoadSystem::DateMaximumTrophies() const { return Model().DateMaximumTrophies; }

int32_t TrophyRoadSystem::LastArenaLevel() const {
    const auto& arenas = Road().Arenas;
    if (!arenas || arenas->empty()) throw std::logic_error("the trophy road has no arenas");
    // Takes the last entry's level as the highest, so the settings must list the arenas in rising
    // order.
    return arenas->back()->Level;
}
bool TrophyRoadSystem::IsLastLevelAchieved() const { return LastArenaLevel() == GetMaximumAchievedArenaLevel(); }
bool TrophyRoadSystem::IsEndlessAchieved() const { return MaximumAchievedTrophies() >= GetEndlessSettings().MinTrophies; }

ArenaModelAndSettings TrophyRoadSystem::GetArenaByTrophies(int32_t trophies) const {
    return Pair(Road().GetArenaByTrophies(trophies));
}

ArenaModelAndSettings TrophyRoadSystem::GetArenaByLevel(int32_t level) const {
    const auto& arenas = Road().Arenas;
    if (!arenas || arenas->empty()) throw std::logic_error("the trophy road has no arenas");
    // A level outside the road is pulled to its nearest end: with 10 arenas, -1 becomes 0 and 25
    // becomes 9. Clamping also keeps the index in range for the fallback below, which takes the
    // arena at that position when none carries the level.
    level = std::clamp(level, 0, static_cast<int32_t>(arenas->size()) - 1);
    const auto* arena = Road().GetArenaByLevel(level);
    return Pair(arena ? arena : (*arenas)[static_cast<size_t>(level)].Get());
}

std::vector<ArenaModelAndSettings> TrophyRoadSystem::GetArenas() const {
    std::vector<ArenaModelAndSettings> out;
    const auto& arenas = Road().Arenas;
    if (!arenas) return out;
    auto& models = Model().ArenaModels;
    for (size_t i = 0; i < arenas->size(); ++i) {
        // Paired by position, not by level as in Pair. When the settings hold more arenas than the
        // model has records for, the surplus ones get a null model.
        auto* model = models && i < models->size() ? (*models)[i].Get() : nullptr;
        out.push_back({model, (*arenas)[i].Get()});
    }
    return out;
}

std::vector<std::string> TrophyRoadSystem::GetAvailableCardsByArenaLevel(int32_t level) const {
    std::vector<std::string> out;
    for (const auto& code : Road().GetAvailableCardsByArenaLevel(level)) out.push_back(code.value_or(""));
    return out;
}

int32_t TrophyRoadSystem::GetArenaIdForCard(const std::string& cardCode) const {
    const auto& arenas = Road().Arenas;
    if (!arenas) return 0;
    for (const auto& arena : *arenas) {
        if (!arena->AvailableCards) continue;
        for (const auto& code : *arena->AvailableCards)
            if (code == cardCode) return arena->Level;
    }
    // 0 is also a valid arena level, so the result does not tell an unlisted card from one of the
    // first arena.
    return 0;
}

TrophyRoadSystem::RewardState TrophyRoadSystem::GetRewardState(const ArenaModelAndSettings& arena,
                                                               int32_t rewardIndex) const {
    // The maximum is passed rather than the present trophies, so a later drop in trophies plays no
    // part in the state.
    return Settings::TrophyRoadSettings::GetRewardState(MaximumAchievedTrophies(), arena.Model, *arena.Settings,
                                                        rewardIndex);
}

TrophyRoadSystem::RewardState TrophyRoadSystem::GetRewardForArenaUnlockState(const ArenaModelAndSettings& arena) const {
    // Obtained is tested first. An arena without a model counts as not obtained, so the trophies
    // alone decide between Available and Locked.
    if (arena.Model && arena.Model->IsRewardForArenaUnlockObtained) return RewardState::Obtained;
    return MaximumAchievedTrophies() >= arena.Settings->MinTrophies ? RewardState::Available : RewardState::Locked;
}

int32_t TrophyRoadSystem::GetAvailableRewardCount() const {
    // Counted by adding the condition itself, 1 or 0 for each milestone. Slots of type None are
    // left out, since there is nothing to collect in them.
    int32_t count = 0;
    for (const auto& arena : GetArenas())
        for (int32_t i = 0; i < CountOf(arena.Settings->Rewards); ++i)
            count += TypeOf((*arena.Settings->Rewards)[static_cast<size_t>(i)]->Reward) != RewardType::None &&
                     GetRewardState(arena, i) == RewardState::Available;
    return count;
}

int32_t TrophyRoadSystem::GetAvailableRewardForArenaUnlockCount() const {
    int32_t count = 0;
    const int32_t maximum = MaximumAchievedTrophies();
    for (const auto& arena : GetArenas())
        count += TypeOf(arena.Settings->RewardForArenaUnlock) != RewardType::None &&
                 arena.Settings->MinTrophies <= maximum && !(arena.Model && arena.Model->IsRewardForArenaUnlockObtained);
    return count;
}

void TrophyRoadSystem::GetObtainedRewards(int32_t& obtained, int32_t& max) const {
    obtained = 0;
    max = 0;
    for (const auto& arena : GetArenas())
        for (int32_t i = 0; i < CountOf(arena.Settings->Rewards); ++i) {
            if (TypeOf((*arena.Settings->Rewards)[static_cast<size_t>(i)]->Reward) == RewardType::None) continue;
            // max counts the milestones that carry a reward, reached or not, so obtained equals
            // max once the road is fully collected.
            ++max;
            obtained += GetRewardState(arena, i) == RewardState::Obtained;
        }
}

// Walks the road from its start and stops at the first milestone ready to collect. Both out
// parameters are set on either path; when nothing is ready the caller gets the current arena with
// index -1, which must not be used to index the rewards.
ArenaModelAndSettings TrophyRoadSystem::GetFirstArenaWithUnreceivedReward(bool& isFounded, int32_t& rewardIndex) const {
    for (const auto& arena : GetArenas())
        for (int32_t i = 0; i < CountOf(arena.Settings->Rewards); ++i)
            if (TypeOf((*arena.Settings->Rewards)[static_cast<size_t>(i)]->Reward) != RewardType::None &&
                GetRewardState(arena, i) == RewardState::Available) {
                isFounded = true;
                rewardIndex = i;
                return arena;
            }
    isFounded = false;
    rewardIndex = -1;
    return GetCurrentArena();
}

// The same walk as GetFirstArenaWithUnreceivedReward, but for the first Locked milestone; ones
// that are ready but uncollected are passed over.
ArenaModelAndSettings TrophyRoadSystem::GetNextUnavailableReward(bool& isFounded, int32_t& rewardIndex) const {
    for (const auto& arena : GetArenas())
        for (int32_t i = 0; i < CountOf(arena.Settings->Rewards); ++i)
            if (TypeOf((*arena.Settings->Rewards)[static_cast<size_t>(i)]->Reward) != RewardType::None &&
                GetRewardState(arena, i) == RewardState::Locked) {
                isFounded = true;
                rewardIndex = i;
                return arena;
            }
    isFounded = false;
    rewardIndex = -1;
    return GetCurrentArena();
}

int32_t TrophyRoadSystem::GetAmountTrophyForUnlockBattleVariant(BattleMode battleMode) const {
    // The reward's Code names a battle mode by text, so the enum is turned into its member name
    // for the comparison.
    const std::string name(SharedLogic::PlayerData::CardsData::EnumName(battleMode));
    const auto& arenas = Road().Arenas;
    if (!arenas) return 0;
    for (const auto& arena : *arenas) {
        if (!arena->Rewards) continue;
        for (const auto& milestone : *arena->Rewards)
            if (TypeOf(milestone->Reward) == RewardType::AccessBattleMode && milestone->Reward->Code == name)
                return milestone->MinTrophies;
    }
    return 0;
}

bool TrophyRoadSystem::TryGetArenaAndRewardIndexWithEmoji(const std::string& emojiCode, int32_t& arenaIndex,
                                                          int32_t& rewardIndex) const {
    const auto& arenas = Road().Arenas;
    if (arenas)
        for (size_t a = 0; a < arenas->size(); ++a) {
            const auto& rewards = (*arenas)[a]->Rewards;
            for (int32_t i = 0; i < CountOf(rewards); ++i) {
                const auto& reward = (*rewards)[static_cast<size_t>(i)]->Reward;
                if (TypeOf(reward) == RewardType::Emoji && reward->Code == emojiCode) {
                    // The position in the settings list is returned here, not the arena's Level.
                    arenaIndex = static_cast<int32_t>(a);
                    rewardIndex = i;
                    return true;
                }
            }
        }
    arenaIndex = -1;
    rewardIndex = -1;
    return false;
}

const Settings::EndlessSettings& TrophyRoadSystem::GetEndlessSettings() const {
    const auto& endless = Road().Endless;
    if (!endless) throw std::logic_error("no endless settings");
    return *endless;
}
bool TrophyRoadSystem::HasEndlessRewards() const { return Model().EndlessModel->HasEndlessReward; }
int32_t TrophyRoadSystem::GetEndlessRewardIndex() const { return Model().EndlessModel->AvailableRewardsIndex; }
int32_t TrophyRoadSystem::CountObtainedRewards() const { return Model().EndlessModel->CountObtainedRewards; }

int32_t TrophyRoadSystem::EndlessSteps() const {
    const auto& endless = GetEndlessSettings();
    // Guards the division below; with a step of 0, GetEndlessRewardState stays Locked.
    if (endless.RewardStep == 0) return 0;
    const int64_t passed = int64_t{MaximumAchievedTrophies()} - endless.MinTrophies;
    // Whole steps past the endless threshold: with MinTrophies 5000, RewardStep 200 and a maximum
    // of 5450, 450 / 200 gives 2. The subtraction is done in 64 bits so that it cannot overflow.
    return static_cast<int32_t>(passed / endless.RewardStep);
}

TrophyRoadSystem::RewardState TrophyRoadSystem::GetEndlessRewardState() const {
    if (MaximumAchievedTrophies() <= GetEndlessSettings().MinTrophies) return RewardState::Locked;
    const int32_t steps = EndlessSteps();
    if (steps == 0) return RewardState::Locked;
    // Steps passed are compared with rewards taken: 2 steps with 1 taken is Available, 2 with 2 is
    // Locked until the next step.
    return steps > CountObtainedRewards() ? RewardState::Available : RewardState::Locked;
}

// Works like an Elo rating: the bigger the player's lead, the less a win brings and the more a
// loss costs. Draws and tutorial battles change nothing.
int32_t TrophyRoadSystem::CalculateTrophiesReward(LocalPlayerBattleResult result, int32_t playerTrophies,
                                                  int32_t opponentTrophies, GameType currentGameType) const {
    if (result == LocalPlayerBattleResult::Draw || currentGameType == GameType::Tutorial) return 0;
    const auto* gameSettings = settingsProvider_.CurrentGameSettings();
    if (!gameSettings || !gameSettings->battleRewardSettings) throw std::logic_error("no battle reward settings");
    const auto& rating = *gameSettings->battleRewardSettings;
    const bool win = result == LocalPlayerBattleResult::Win;
    // The difference wraps as a 32-bit integer does.
    const auto d = static_cast<int32_t>(win ? static_cast<uint32_t>(playerTrophies) - static_cast<uint32_t>(opponentTrophies)
                                            : static_cast<uint32_t>(opponentTrophies) - static_cast<uint32_t>(playerTrophies));
    // At a difference of 0, e is 2 and half the factor applies. Take a factor of 30: a win at
    // equal trophies gives 15, and with a lead of 400 e is 11 and 30 / 11 is cut to 2. A loss uses
    // the opposite sign, so the same lead gives e = 1.1 and costs 27.
    const float e = std::pow(10.0f, static_cast<float>(d) / 400.0f) + 1.0f;
    int64_t change;
    if (win) {
        change = static_cast<int64_t>(std::trunc(static_cast<float>(rating._ratingWinFactor) / e));
    } else {
        // A loss cannot take the player below _minRatingForLose: with a minimum of 1000, a player
        // at 1005 loses at most 5 and one at 990 loses nothing.
        const int64_t floor = std::max<int64_t>(0, int64_t{playerTrophies} - rating._minRatingForLose);
        const float loss = std::min(static_cast<float>(rating._ratingLoseFactor) / e, static_cast<float>(floor));
        change = -static_cast<int64_t>(std::trunc(loss));
    }
    // Caps the gain so that the trophies end no higher than GetMaxTrophies.
    change = std::min<int64_t>(change, int64_t{Settings::TrophyRoadSettings::GetMaxTrophies()} - playerTrophies);
    return static_cast<int32_t>(change);
}

int32_t TrophyRoadSystem::CalculateTrophyRoadStepReached() const {
    const auto arena = GetCurrentArena();
    // Ends up as the highest unlocked index, as later hits overwrite earlier ones; -1 means none
    // is unlocked in the current arena.
    int32_t rewardIndex = -1;
    if (arena.Model && arena.Model->rewardModels)
        for (size_t i = 0; i < arena.Model->rewardModels->size(); ++i)
            if ((*arena.Model->rewardModels)[i]->IsUnlocked) rewardIndex = static_cast<int32_t>(i);
    return Road().CalculateTrophyRoadStepReached(arena.Level(), rewardIndex);
}

bool TrophyRoadSystem::TryIssueReward(TrophyRoadRewardId rewardId, int32_t visualId) {
    // GetArenaByLevel clamps, so a level outside the road is answered by the nearest arena, and
    // the signal carries that arena's level rather than the requested one.
    const auto arena = GetArenaByLevel(rewardId.ArenaLevel);
    // An index outside the arena's milestones names no reward.
    if (rewardId.RewardIndex < 0 || rewardId.RewardIndex >= CountOf(arena.Settings->Rewards)) return false;
    const auto& milestone = *(*arena.Settings->Rewards)[static_cast<size_t>(rewardId.RewardIndex)];
    // The model may hold fewer reward records than the settings have milestones; one without a
    // record counts as not obtained.
    const bool obtained = arena.Model && arena.Model->rewardModels &&
                          rewardId.RewardIndex < static_cast<int32_t>(arena.Model->rewardModels->size()) &&
                          (*arena.Model->rewardModels)[static_cast<size_t>(rewardId.RewardIndex)]->IsObtained;
    if (obtained || MaximumAchievedTrophies() < milestone.MinTrophies) return false;
    metaSignals_.FireMetaSignal("IssueTrophyRoadRewardSignal", Args(arena.Level(), rewardId.RewardIndex, visualId));
    return true;
}

bool TrophyRoadSystem::TryIssueRewardForArenaUnlock(const ArenaModelAndSettings& arena) {
    if ((arena.Model && arena.Model->IsRewardForArenaUnlockObtained) ||
        MaximumAchievedTrophies() < arena.Settings->MinTrophies)
        return false;
    metaSignals_.FireMetaSignal("IssueRewardForArenaUnlockSignal", Args(arena.Level()));
    return true;
}

bool TrophyRoadSystem::TryIssueEndlessReward(TrophyRoadRewardId rewardId, int32_t visualId) {
    metaSignals_.FireMetaSignal("IssueTrophyRoadEndlessRewardSignal", Args(rewardId.RewardIndex, visualId));
    return true;
}

void TrophyRoadSystem::ObtainedLastEndlessReward() {
    const auto& endless = *Model().EndlessModel;
    // Index, count and a flag are sent together: here the index stays, the count goes up by one
    // and the flag is false, while AddNewEndlessReward keeps the count and sends true.
    metaSignals_.FireMetaSignal("ChangeEndlessRewardsIndex",
                                Args(endless.AvailableRewardsIndex, endless.CountObtainedRewards + 1, false));
}

void TrophyRoadSystem::AddNewEndlessReward(int32_t index) {
    metaSignals_.FireMetaSignal("ChangeEndlessRewardsIndex", Args(index, CountObtainedRewards(), true));
}

// Chooses an endless reward when none is set, and never replaces one that is. With 2 steps and 1
// taken the first branch chooses; with 2 and 2 the last line does, ahead of the next step, while
// GetEndlessRewardState still says Locked; with 2 and 3 nothing is chosen.
void TrophyRoadSystem::SetupEndlessRewards() {
    if (!IsEndlessAchieved()) return;
    const int32_t steps = EndlessSteps();
    const auto choose = [this] {
        const auto& rewards = GetEndlessSettings().Rewards;
        const int32_t count = rewards ? static_cast<int32_t>(rewards->size()) : 0;
        // An empty list skips the random draw and sends index 0.
        AddNewEndlessReward(count > 0 ? random_.Range(0, count) : 0);
    };
    if (steps >= 1) {
        if (!HasEndlessRewards() && steps > CountObtainedRewards()) choose();
    } else if (!HasEndlessRewards()) {
        choose();
    }
    if (steps == CountObtainedRewards() && !HasEndlessRewards()) choose();
}

void TrophyRoadSystem::SetArenaViewed(int32_t arenaLevel) {
    metaSignals_.FireMetaSignal("ShowArenaSignal", Args(arenaLevel));
}

void TrophyRoadSystem::IssueRewardForBattle(LocalPlayerBattleResult result, BattleMode battleMode,
                                            GameType currentGameType, int32_t opponentRating) {
    // Worked out before the signal, from the trophies held ahead of this battle; the leaderboard
    // is saved after it.
    const int32_t change = CalculateTrophiesReward(result, Trophies(), opponentRating, currentGameType);
    metaSignals_.FireMetaSignal("AddRewardForBattleTrophyRoadSignal",
                                Args(static_cast<int32_t>(result), battleMode, change, timeDirector_.GetNow()));
    leaderboardDirector_.SaveResult();
}

void TrophyRoadSystem::CheckMigrate() {
    metaSignals_.FireMetaSignal("MigrateTrophyRoadMetaSignal", Args(timeDirector_.GetNow()));
}

}  // namespace Halvrek::Client::Services
