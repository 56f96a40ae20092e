#pragma once
// Battle rewards. BattleRewardManager (battle scene) snapshots the player at battle start and, at the
// end, issues the battle's meta rewards through the war pass and the trophy road (or the tutorial
// reward), composes the BattleReward the model reported and announces it. RewardDirector
// (application scope) keeps the announced rewards for the lobby and books a battle the player left
// mid-way as a loss the next time the lobby's main screen is shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/services/MetaModelHolder.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/GameType.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "platform/signals/SignalHub.h"
#include "wire/messages/profile/BattleResultData.h"

namespace Halvrek::Client {

using BattleReward = SharedLogic::GameSettingsModels::BattleReward;
using RewardBattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

enum class LocalPlayerBattleResult : int32_t { Win = 0, Lose = 1, Draw = 2 };
enum class BattleStatus : int32_t { InProgress = 0, Completed = 1 };


// What the rewards need of the war pass and the trophy road (they fire the bound meta signals).
class IBattleRewardSystems {
public:
    virtual ~IBattleRewardSystems() = default;
    [[nodiscard]] virtual int32_t WarPassTokens() const = 0;
    virtual void AddTokensForBattle(LocalPlayerBattleResult result) = 0;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    virtual void IssueRewardForBattle(LocalPlayerBattleResult result, RewardBattleMode mode, GameType type,
                                      int32_t opponentRating) = 0;
};

// The battle client's saved status of a rated battle ("BattleInfo" in the preferences).
struct BattleInfo {
    BattleStatus battleStatus = BattleStatus::InProgress;
    RewardBattleMode battleMode = RewardBattleMode::FlagCapture;
    std::string locationCode;
    std::optional<SharedLogic::Messages::BattleResultData> battleResultData;
};
class IBattleStatusStore {
public:
    virtual ~IBattleStatusStore() = default;
    [[nodiscard]] virtual std::optional<BattleInfo> GetBattleStatus() const = 0;
    virtual void ResetBattleStatus() = 0;
};

class RewardDirector {
public:
    using SaveBattleResult = std::function<void(const SharedLogic::Messages::BattleResultData&)>;

    // The hub must declare BattleRewardReleaseSignal and the meta signals.
    RewardDirector(Signals::SignalHub& hub, IBattleRewardSystems& systems, IBattleStatusStore& battleStatus,
                   SaveBattleResult saveBattleResult);

    [[nodiscard]] std::vector<BattleReward> GetBattleRewardsToView() const { return battleRewardsToView_; }
    void ClearBattleRewardsToView() { battleRewardsToView_.clear(); }
    void AddBattleRewardToView(const BattleReward& reward) { battleRewardsToView_.push_back(reward); }
    [[nodiscard]] std::vector<BattleReward> GetBattleRewardsForTrophyRoadView() const {
        return battleRewardsForTrophyRoadView_;
    }
    void ClearBattleRewardsForTrophyRoadView() { battleRewardsForTrophyRoadView_.clear(); }
    // Books a battle left mid-way as a loss; the saved status is gone afterwards either way.
    void CheckLeavedBattle();

private:
    Signals::SignalHub& hub_;
    IBattleRewardSystems& systems_;
    IBattleStatusStore& battleStatus_;
    SaveBattleResult saveBattleResult_;
    std::vector<BattleReward> battleRewardsToView_;
    std::vector<BattleReward> battleRewardsForTrophyRoadView_;
    Signals::SignalSubscription released_;
};

class BattleRewardManager {
public:
    struct TokenReward {
        int32_t TokensFormPool = 0;
        int32_t TokenDublersUsed = 0;
    };
    struct TrophyRoadReward {
        int32_t Trophies = 0;
        int32_t Gold = 0;
    };
    struct Services {
        std::function<int32_t()> gold;              // the player's gold
        std::function<int32_t()> experiencePoints;  // the player's experience
        std::function<const SharedLogic::GameSettingsModels::ExperienceSettings*()> experienceSettings;
        std::function<RewardBattleMode()> currentBattleMode;  // the game director's
    };

    BattleRewardManager(Signals::SignalHub& hub, IMetaModelHolder& metaModelDirector, IBattleRewardSystems& systems,
                        Services services);

    void CachePlayerData();
    BattleReward ApplyReward(LocalPlayerBattleResult result, GameType currentGameType, int32_t opponentRating,
                             bool isFriendlyBattle);
    [[nodiscard]] const std::optional<BattleReward>& GetLastReward() const { return lastReward_; }
    [[nodiscard]] int32_t RatingOnStartBattle() const { return ratingOnStartBattle_; }
    [[nodiscard]] const std::optional<SharedLogic::GameSettingsModels::PlayerLevel>& PlayerLevelOnStartBattle() const {
        return playerLevelOnStartBattle_;
    }

private:
    void SetMetaModel(SharedLogic::MetaModels::MetaModel& model);
    void SetLastReward(BattleReward reward);

    Signals::SignalHub& hub_;
    IBattleRewardSystems& systems_;
    Services services_;
    TokenReward lastTokenReward_;
    TrophyRoadReward lastTrophyRoadReward_;
    std::optional<BattleReward> lastReward_;
    int32_t ratingOnStartBattle_ = 0;
    std::optional<SharedLogic::GameSettingsModels::PlayerLevel> playerLevelOnStartBattle_;
    Signals::SignalSubscription modelUpdated_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client
