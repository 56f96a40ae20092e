/*
 * Joins two sources on each query: the player's progress, read through the model pointer, and the
 * arena tables, read through the settings provider. Arena lookups written here all reduce to
 * GetArenaByTrophies or GetArenaByLevel, and the current, first and next variants only choose the
 * argument. The present trophy count and the highest one ever reached are separate inputs: the
 * current arena follows the first, while the next arena and the available cards follow the second.
 * Model() hands out a reference, so progress queries need a model to have arrived first.
 */
#pragma once
// The client's view of the trophy road: trophies, the arenas their thresholds open, the milestones
// and unlock rewards of each arena, the endless rewards past the last arena, and the trophy change
// of a finished battle. Reads the installed model and the current settings; every change is a bound
// meta signal. The model's level-up, reward-unlock and step events become client signals.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/services/MetaServicePorts.h"
#include "meta/model/progression/TrophyRoadModel.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/progression/ProgressRewardState.h"
#include "meta/rules/settings/progression/TrophyRoadSettings.h"

namespace Halvrek::Client::Services {

// Sends the player's leaderboard entry.
class ILeaderboardResults {
public:
    virtual ~ILeaderboardResults() = default;
    virtual void SaveResult() = 0;
};

// An arena's model record (none when the model lacks that level) paired with its settings.
struct ArenaModelAndSettings {
    // Not owned. Test it before reading progress; Level() still works without it because it reads
    // only the settings side.
    SharedLogic::MetaModels::GameProgressionModel::ArenaModel* Model = nullptr;
    const SharedLogic::GameSettingsModels::ArenaSettings* Settings = nullptr;

    // Dereferences Settings without a test, so call it only on a pair filled by a lookup, not on a
    // default-constructed one.
    [[nodiscard]] int32_t Level() const { return Settings->Level; }
    // The last location code; none without locations.
    [[nodiscard]] std::optional<std::string> ArenaSpriteCode() const;
    // "Arena/arena{Level + 1}" from the current localisation table, none when missing.
    [[nodiscard]] std::optional<std::string> ArenaName() const;
};

// Names one reward by arena and position. Both fields default to 0, so a default-constructed id
// means the first reward of arena 0, not "no reward".
struct TrophyRoadRewardId {
    int32_t ArenaLevel = 0;  // -1 for the chosen endless reward
    int32_t RewardIndex = 0;
};

class TrophyRoadSystem {
public:
    using RewardState = SharedLogic::GameSettingsModels::ProgressRewardState;
    using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

    TrophyRoadSystem(Signals::SignalHub& signalBus, IMetaModelFeed& models, IGameSettingsSource& settings,
                     IMetaClock& timeDirector, ILeaderboardResults& leaderboardDirector, IMetaSignalPort& metaSignals,
                     ISharedRandom& random);
    virtual ~TrophyRoadSystem() = default;

    [[nodiscard]] int32_t Trophies() const;
    [[nodiscard]] int32_t MaximumAchievedTrophies() const;
    [[nodiscard]] Wire::DateTime DateMaximumTrophies() const;
    [[nodiscard]] int32_t LastArenaLevel() const;
    [[nodiscard]] bool IsLastLevelAchieved() const;
    [[nodiscard]] bool IsEndlessAchieved() const;

    // Worked out again on each call from the present trophy count, so the answer may differ
    // between two calls if trophies changed in between.
    [[nodiscard]] ArenaModelAndSettings GetCurrentArena() const { return GetArenaByTrophies(Trophies()); }
    [[nodiscard]] int32_t GetCurrentArenaLevel() const { return GetCurrentArena().Level(); }
    [[nodiscard]] ArenaModelAndSettings GetMaximumAchievedArena() const {
        return GetArenaByTrophies(MaximumAchievedTrophies());
    }
    [[nodiscard]] int32_t GetMaximumAchievedArenaLevel() const { return GetMaximumAchievedArena().Level(); }
    [[nodiscard]] ArenaModelAndSettings GetArenaByTrophies(int32_t trophies) const;
    // The level is clamped into the arena table.
    [[nodiscard]] ArenaModelAndSettings GetArenaByLevel(int32_t level) const;
    [[nodiscard]] ArenaModelAndSettings GetFirstArena() const { return GetArenaByLevel(0); }
    // Steps on from the best arena reached, not the current one. With a peak at level 4 and
    // present trophies in level 3, this asks for level 5, while GetNextArena(3) asks for level 4.
    [[nodiscard]] ArenaModelAndSettings GetNextArena() const { return GetNextArena(GetMaximumAchievedArenaLevel()); }
    // The clamp in GetArenaByLevel means there is no empty result at the end of the road. If the
    // last level is 9, GetNextArena(9) asks for 10 and gets 9 again, so compare levels to detect
    // the end.
    [[nodiscard]] ArenaModelAndSettings GetNextArena(int32_t level) const { return GetArenaByLevel(level + 1); }
    [[nodiscard]] std::vector<ArenaModelAndSettings> GetArenas() const;
    // Uses the highest arena reached, so losing trophies does not take cards away from the result.
    [[nodiscard]] std::vector<std::string> GetAvailableCards() const {
        return GetAvailableCardsByArenaLevel(GetMaximumAchievedArenaLevel());
    }
    [[nodiscard]] std::vector<std::string> GetAvailableCardsByArenaLevel(int32_t level) const;
    [[nodiscard]] int32_t GetArenaIdForCard(const std::string& cardCode) const;

    [[nodiscard]] RewardState GetRewardState(const ArenaModelAndSettings& arena, int32_t rewardIndex) const;
    [[nodiscard]] RewardState GetRewardForArenaUnlockState(const ArenaModelAndSettings& arena) const;
    // The only virtual query, so a derived class can replace this count.
    [[nodiscard]] virtual int32_t GetAvailableRewardCount() const;
    [[nodiscard]] int32_t GetAvailableRewardForArenaUnlockCount() const;
    void GetObtainedRewards(int32_t& obtained, int32_t& max) const;
    // The outcome has three parts: the pair, the flag and the index inside that arena. Look at the
    // flag before using the other two, since a pair can be empty and Level() would then
    // dereference null.
    [[nodiscard]] ArenaModelAndSettings GetFirstArenaWithUnreceivedReward(bool& isFounded, int32_t& rewardIndex) const;
    [[nodiscard]] ArenaModelAndSettings GetNextUnavailableReward(bool& isFounded, int32_t& rewardIndex) const;
    [[nodiscard]] int32_t GetAmountTrophyForUnlockBattleVariant(BattleMode battleMode) const;
    [[nodiscard]] bool TryGetArenaAndRewardIndexWithEmoji(const std::string& emojiCode, int32_t& arenaIndex,
                                                          int32_t& rewardIndex) const;

    [[nodiscard]] const SharedLogic::GameSettingsModels::EndlessSettings& GetEndlessSettings() const;
    [[nodiscard]] bool HasEndlessRewards() const;
    [[nodiscard]] int32_t GetEndlessRewardIndex() const;
    [[nodiscard]] int32_t CountObtainedRewards() const;
    // Only Locked or Available.
    [[nodiscard]] RewardState GetEndlessRewardState() const;

    // Takes both trophy counts as arguments and is const, so it can be asked about a battle
    // without changing this object.
    [[nodiscard]] int32_t CalculateTrophiesReward(LocalPlayerBattleResult result, int32_t playerTrophies,
                                                  int32_t opponentTrophies, GameType currentGameType) const;
    [[nodiscard]] int32_t CalculateTrophyRoadStepReached() const;

    bool TryIssueReward(TrophyRoadRewardId rewardId, int32_t visualId);
    bool TryIssueRewardForArenaUnlock(const ArenaModelAndSettings& arena);
    // Endless ids carry ArenaLevel -1. Don't pass that level to GetArenaByLevel, whose clamp would
    // turn it into the first arena.
    bool TryIssueEndlessReward(TrophyRoadRewardId rewardId, int32_t visualId);
    void ObtainedLastEndlessReward();
    void AddNewEndlessReward(int32_t index);
    void SetupEndlessRewards();
    void SetArenaViewed(int32_t arenaLevel);
    void IssueRewardForBattle(LocalPlayerBattleResult result, BattleMode battleMode, GameType currentGameType,
                              int32_t opponentRating);
    void CheckMigrate();
    void CheatSetTrophy(int32_t) {}

private:
    [[nodiscard]] const SharedLogic::GameSettingsModels::TrophyRoadSettings& Road() const;
    [[nodiscard]] SharedLogic::MetaModels::GameProgressionModel::TrophyRoadModel& Model() const;
    // Starts from the settings side, which is why a pair can have settings but no model record.
    [[nodiscard]] ArenaModelAndSettings Pair(const SharedLogic::GameSettingsModels::ArenaSettings* arena) const;
    [[nodiscard]] int32_t EndlessSteps() const;
    void OnMetaModelUpdate(MetaModel& model);

    // The collaborators are held by reference, so each must outlive this object.
    Signals::SignalHub& signalBus_;
    IGameSettingsSource& settingsProvider_;
    IMetaClock& timeDirector_;
    ILeaderboardResults& leaderboardDirector_;
    IMetaSignalPort& metaSignals_;
    ISharedRandom& random_;
    // Not owned, and null until a model is set.
    MetaModel* model_ = nullptr;
    // Declared last and therefore destroyed first, while the members above still exist.
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Services
