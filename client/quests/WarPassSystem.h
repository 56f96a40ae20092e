#pragma once
// The client's view of the war pass: the current season's levels reached by tokens, the reward
// states of each level, the repeatable reward past the last level, the battle token pool and the
// level purchase. Reads the installed model and the game settings; every change is a bound meta
// signal. The model's season-start, tokens-added and level-unlocked events become client signals.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/services/MetaServicePorts.h"
#include "client/services/PlayerResourceDirector.h"
#include "meta/model/progression/warpass/WarPassModel.h"
#include "meta/model/rewards/BaseReward.h"
#include "meta/rules/settings/progression/ProgressRewardState.h"
#include "meta/rules/settings/warpass/WarPassSettings.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::WarPass {

namespace Model = SharedLogic::MetaModels::GameProgressionModel::WarPassModel;
namespace Settings = SharedLogic::GameSettingsModels::WarPass;
using BaseReward = SharedLogic::Source::RewardData::BaseReward;
using ProgressRewardState = SharedLogic::GameSettingsModels::ProgressRewardState;

// A season's state and settings of one id; either may be missing.
struct WarPassSeasonModelAndSettings {
    Model::SeasonModel* Model = nullptr;
    const Settings::SeasonSettings* Settings = nullptr;
};

// One level row with the state level of the same index.
struct WarPassLevelModelAndSettings {
    Model::WarPassLevel* Model = nullptr;
    const Settings::WarPassLevelSettings* Settings = nullptr;

    [[nodiscard]] int32_t Level() const { return Settings->Level; }
    [[nodiscard]] int32_t MinTokens() const { return Settings->MinTokens; }
};

struct WarPassRewardId {
    enum class WarPassRewardType : int32_t { FreeReward = 0, PremiumReward = 1, RepeatableReward = 2 };
    int32_t LevelIndex = 0;
    WarPassRewardType RewardType = WarPassRewardType::FreeReward;

    // The free and the premium reward of a level.
    [[nodiscard]] static std::pair<WarPassRewardId, WarPassRewardId> CreateRewardIds(const WarPassLevelModelAndSettings& level) {
        return {{level.Level(), WarPassRewardType::FreeReward}, {level.Level(), WarPassRewardType::PremiumReward}};
    }
    [[nodiscard]] static WarPassRewardId CreateRepeatableRewardId() { return {-1, WarPassRewardType::RepeatableReward}; }
    friend bool operator==(const WarPassRewardId&, const WarPassRewardId&) = default;
};

class WarPassSystem {
public:
    // Subscribes to the model updates of `models`.
    WarPassSystem(Signals::SignalHub& signalBus, Services::IMetaModelFeed& models, Services::IMetaClock& timeDirector,
                  Services::IGameSettingsSource& settingsProvider, Services::IMetaSignalPort& metaSignals,
                  const Services::PlayerResourceDirector& resources);
    virtual ~WarPassSystem() = default;
    WarPassSystem(const WarPassSystem&) = delete;
    WarPassSystem& operator=(const WarPassSystem&) = delete;

    // Seasons.
    [[nodiscard]] int32_t CurrentSeasonId() const;
    [[nodiscard]] int32_t PreviousSeasonId() const { return CurrentSeasonId() - 1; }
    [[nodiscard]] WarPassSeasonModelAndSettings GetSeason(int32_t seasonId) const;
    // None without a model or war-pass model.
    [[nodiscard]] std::optional<WarPassSeasonModelAndSettings> GetCurrentSeason() const;
    [[nodiscard]] Model::WarPassModel* WarPassModel() const;
    [[nodiscard]] const Settings::WarPassSettings* WarPassSettings() const;
    [[nodiscard]] std::vector<WarPassLevelModelAndSettings> GetLevels(int32_t seasonId) const;
    // None when the season has no settings or no rows.
    [[nodiscard]] std::optional<WarPassLevelModelAndSettings> GetLastLevelSettings(int32_t seasonId) const;
    [[nodiscard]] int32_t GetTokens(int32_t seasonId) const;
    [[nodiscard]] int32_t Tokens() const { return GetTokens(CurrentSeasonId()); }
    [[nodiscard]] bool IsPremiumPassIsActive(int32_t seasonId) const;
    [[nodiscard]] virtual bool PremiumPassIsActive() const { return IsPremiumPassIsActive(CurrentSeasonId()); }
    [[nodiscard]] std::optional<WarPassLevelModelAndSettings> GetCurrentLevel(int32_t seasonId) const;
    [[nodiscard]] std::optional<WarPassLevelModelAndSettings> GetNextLevel(int32_t seasonId) const;
    [[nodiscard]] WarPassLevelModelAndSettings GetNextLevel(int32_t seasonId, const WarPassLevelModelAndSettings& level) const;
    // None when the current season has no state or settings.
    [[nodiscard]] std::optional<WarPassLevelModelAndSettings> GetProgressLevelByTokens(int32_t tokens) const;
    [[nodiscard]] std::optional<WarPassLevelModelAndSettings> GetProgressItemById(int32_t index) const;
    [[nodiscard]] bool IsMaxLevel() const;
    [[nodiscard]] Wire::DateTime SeasonStartDate() const;
    [[nodiscard]] Wire::DateTime SeasonEndDate() const;
    [[nodiscard]] Wire::DateTime GetSeasonEndDate(int32_t seasonId) const;
    [[nodiscard]] Wire::TimeSpan CurrentSeasonTimeLeft() const;
    // The season that starts next (the earliest start still ahead of now); none when none is set.
    [[nodiscard]] std::optional<int32_t> NextSeasonId() const;
    // The time until the season starts: zero once it has started, or for a season not in the settings.
    [[nodiscard]] Wire::TimeSpan TimeToSeasonStart(int32_t seasonId) const;
    [[nodiscard]] int32_t GetSeasonDaysAgo(int32_t seasonId) const;
    [[nodiscard]] static std::string GetSeasonCode(int32_t seasonId, bool includeNamePart = false, int32_t namePart = 0);
    [[nodiscard]] virtual std::string GetSeasonCode() const { return GetSeasonCode(CurrentSeasonId()); }

    // Rewards.
    void GetRewardState(int32_t seasonId, const WarPassLevelModelAndSettings& level, ProgressRewardState& free,
                        ProgressRewardState& premium) const;
    [[nodiscard]] int32_t GetAvailableRewardCount(int32_t seasonId) const;
    [[nodiscard]] int32_t CountLevelsObtained(int32_t seasonId) const;
    bool TryIssueReward(int32_t seasonId, WarPassRewardId rewardId, std::optional<BaseReward>& reward);
    [[nodiscard]] std::optional<BaseReward> GetRepeatableReward(int32_t seasonId) const;
    [[nodiscard]] std::optional<BaseReward> RepeatableReward() const { return GetRepeatableReward(CurrentSeasonId()); }
    [[nodiscard]] int32_t GetRepeatableRewardMinTokens(int32_t seasonId) const;
    [[nodiscard]] int32_t GetRepeatableRewardMinTokens() const { return GetRepeatableRewardMinTokens(CurrentSeasonId()); }
    [[nodiscard]] int32_t GetRepeatableRewardTokens(int32_t seasonId) const;
    [[nodiscard]] int32_t GetRepeatableRewardTokens() const { return GetRepeatableRewardTokens(CurrentSeasonId()); }
    [[nodiscard]] ProgressRewardState GetRepeatableRewardState(int32_t seasonId) const;
    bool TryIssueRepeatableReward(int32_t seasonId, std::optional<BaseReward>& reward);
    bool TryGetLevelIndexWithEmoji(const std::string& emojiCode, int32_t seasonId, int32_t& levelIndex,
                                   bool& isWarPassReward) const;
    bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string& emojiCode, int32_t& levelIndex, bool& isWarPassReward) const {
        return TryGetLevelIndexWithEmoji(emojiCode, CurrentSeasonId(), levelIndex, isWarPassReward);
    }
    bool TryGetLevelIndexWithEmojiPrevSeason(const std::string& emojiCode, int32_t& levelIndex, bool& isWarPassReward) const {
        return TryGetLevelIndexWithEmoji(emojiCode, CurrentSeasonId() - 1, levelIndex, isWarPassReward);
    }

    // Tokens, pool and purchases.
    virtual void AddTokens(int32_t amount);
    virtual void ClampTokenReward(int32_t& reward) const;
    void AddTokensForBattle(Services::LocalPlayerBattleResult battleResult);
    [[nodiscard]] int32_t TokenPool() const;
    [[nodiscard]] int32_t MaxTokenPool() const;
    Wire::TimeSpan TokenRecoveryTime();
    virtual bool TryBuyLevel(int32_t& price);
    void WarpassPlusLevelsSkip(int32_t levelsAmount);
    // The season check that the war pass screen asks for when it is shown.
    void CheckSeasonAvailability();

private:
    void OnMetaModelUpdated(Services::MetaModel& model);
    [[nodiscard]] const Settings::SeasonSettings* SeasonSettingsOf(int32_t seasonId) const;
    [[nodiscard]] std::optional<WarPassLevelModelAndSettings> LevelByTokens(int32_t seasonId, int32_t tokens) const;
    [[nodiscard]] int32_t LastRowMinTokens(int32_t seasonId) const;

    Signals::SignalHub& signalBus_;
    Services::IMetaClock& timeDirector_;
    Services::IGameSettingsSource& settingsProvider_;
    Services::IMetaSignalPort& metaSignals_;
    const Services::PlayerResourceDirector& resources_;
    Services::MetaModel* metaModel_ = nullptr;
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::WarPass
