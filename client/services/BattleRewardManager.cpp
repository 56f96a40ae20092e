/*
 * Composes battle rewards from what the meta model reports and keeps them for display. Handlers on
 * the war pass and trophy road models record the last reported amounts in two fields. ApplyReward
 * triggers the reward systems and reads those fields straight afterwards, so the reports must have
 * arrived by the time the calls return. The composed reward travels over the hub as a
 * BattleRewardReleaseSignal, which RewardDirector collects. A battle that was left goes another
 * way: its amounts are measured as balances after minus before and stored without a signal.
 */
#include "client/services/BattleRewardManager.h"

#include "client/services/MetaSignals.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client {

namespace S = SharedMetaModel::Signals;

RewardDirector::RewardDirector(Signals::SignalHub& hub, IBattleRewardSystems& systems,
                               IBattleStatusStore& battleStatus, SaveBattleResult saveBattleResult)
    : hub_(hub), systems_(systems), battleStatus_(battleStatus), saveBattleResult_(std::move(saveBattleResult)) {
    // Each announced reward goes into two lists because each is cleared on its own: emptying one
    // must not lose rewards the other has yet to show.
    released_ = hub_.Subscribe<BattleRewardReleaseSignal>(
        std::function<void(const BattleRewardReleaseSignal&)>([this](const BattleRewardReleaseSignal& s) {
            battleRewardsToView_.push_back(s.Reward);
            battleRewardsForTrophyRoadView_.push_back(s.Reward);
        }));
}

void RewardDirector::CheckLeavedBattle() {
    const auto status = battleStatus_.GetBattleStatus();
    if (status && status->battleStatus == BattleStatus::InProgress) {
        hub_.Fire(S::BattleEndMetaSignal(static_cast<int32_t>(LocalPlayerBattleResult::Lose),
                                         static_cast<int32_t>(status->battleMode)));
        // Both balances have to be read before the two calls below, since the rewards are the
        // differences. With 500 trophies before and 492 after, RaitingReward becomes -8.
        const int32_t tokens = systems_.WarPassTokens();
        const int32_t trophies = systems_.Trophies();
        systems_.AddTokensForBattle(LocalPlayerBattleResult::Lose);
        // No opponent rating is at hand for a battle that was left, so the player's own trophies
        // stand in for it.
        systems_.IssueRewardForBattle(LocalPlayerBattleResult::Lose, status->battleMode, GameType::Multiplayer,
                                      trophies);
        BattleReward tokenReward;
        tokenReward.TokenReward = systems_.WarPassTokens() - tokens;
        battleRewardsToView_.push_back(tokenReward);
        BattleReward trophyReward;
        trophyReward.RaitingReward = systems_.Trophies() - trophies;
        battleRewardsToView_.push_back(trophyReward);
        if (status->battleResultData) {
            auto result = *status->battleResultData;
            // The first player entry receives the local player's numbers: the trophies held before
            // the loss and the change. A result without players is still passed on unchanged.
            if (result.players && !result.players->empty() && (*result.players)[0]) {
                (*result.players)[0]->trophy = trophies;
                (*result.players)[0]->trophyGained = systems_.Trophies() - trophies;
            }
            if (saveBattleResult_) saveBattleResult_(result);
        }
    }
    // Runs for a completed battle too, and keeps a second call from booking the same loss again.
    battleStatus_.ResetBattleStatus();
}

BattleRewardManager::BattleRewardManager(Signals::SignalHub& hub, IMetaModelHolder& metaModelDirector,
                                         IBattleRewardSystems& systems, Services services)
    : hub_(hub), systems_(systems), services_(std::move(services)) {
    if (auto* model = metaModelDirector.CurrentMetaModel()) SetMetaModel(*model);
    modelUpdated_ = metaModelDirector.SubscribeMetaModelUpdated(
        [this](SharedLogic::MetaModels::MetaModel& m) { SetMetaModel(m); });
}

void BattleRewardManager::SetMetaModel(SharedLogic::MetaModels::MetaModel& model) {
    if (!model.gameProgression) return;
    // The handlers capture this, and the model may outlive the manager. Once alive_ is destroyed
    // the weak pointer no longer locks and a late report is ignored.
    std::weak_ptr<bool> alive = alive_;
    auto& progression = *model.gameProgression;
    if (progression.WarPassModel)
        progression.WarPassModel->OnTokensForBattleAdded.Subscribe([this, alive](int32_t pool, int32_t doublers) {
            if (alive.lock()) lastTokenReward_ = {pool, doublers};
        });
    if (progression.TrophyRoadModel)
        progression.TrophyRoadModel->OnTrophyRoadRewardForBattleAdded.Subscribe(
            [this, alive](int32_t trophies, int32_t gold) {
                if (alive.lock()) lastTrophyRoadReward_ = {trophies, gold};
            });
}

void BattleRewardManager::CachePlayerData() {
    ratingOnStartBattle_ = systems_.Trophies();
    // Cleared first so that missing settings or an unknown level leave no value from an earlier
    // battle. experiencePoints must be set whenever experienceSettings yields settings, as it is
    // called unchecked.
    playerLevelOnStartBattle_.reset();
    const auto* settings = services_.experienceSettings ? services_.experienceSettings() : nullptr;
    if (settings)
        if (const auto* level = settings->GetLevel(services_.experiencePoints())) playerLevelOnStartBattle_ = *level;
}

BattleReward BattleRewardManager::ApplyReward(LocalPlayerBattleResult result, GameType currentGameType,
                                              int32_t opponentRating, bool isFriendlyBattle) {
    BattleReward reward;
    if (currentGameType == GameType::Training || currentGameType == GameType::Tutorial || isFriendlyBattle) {
        // Only the tutorial fires a signal between the two gold readings, so training and friendly
        // battles get a difference of 0.
        const int32_t gold = services_.gold();
        if (currentGameType == GameType::Tutorial)
            hub_.Fire(S::AddRewardForBattleTutorialMetaSignal(static_cast<int32_t>(result)));
        reward.GoldReward = services_.gold() - gold;
    } else {
        systems_.AddTokensForBattle(result);
        systems_.IssueRewardForBattle(result, services_.currentBattleMode(), currentGameType, opponentRating);
    }
    SetLastReward(reward);
    // The stored reward is returned, not the local one, because SetLastReward fills in tokens and
    // trophies on its own copy.
    return *lastReward_;
}

void BattleRewardManager::SetLastReward(BattleReward reward) {
    // Doubler tokens count towards the total and are also listed apart: 20 from the pool and 20
    // from doublers give TokenReward 40 and TokenDoublersUsed 20.
    reward.TokenReward = lastTokenReward_.TokensFormPool + lastTokenReward_.TokenDublersUsed;
    reward.TokenDoublersUsed = lastTokenReward_.TokenDublersUsed;
    // Without trophy road gold the amount from the caller stays, which is how tutorial gold
    // survives.
    if (lastTrophyRoadReward_.Gold >= 1) reward.GoldReward = lastTrophyRoadReward_.Gold;
    reward.RaitingReward = lastTrophyRoadReward_.Trophies;
    // Stored before the signal fires, so a listener that asks for the last reward gets this one.
    lastReward_ = reward;
    hub_.Fire(BattleRewardReleaseSignal{reward});
}

}  // namespace Halvrek::Client
