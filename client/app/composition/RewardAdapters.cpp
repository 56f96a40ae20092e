#include "client/app/composition/RewardAdapters.h"

#include "client/quests/WarPassSystem.h"
#include "client/services/TrophyRoadSystem.h"

namespace Halvrek::Client {

namespace {
// The rewards' result and the meta services' result are the same three values in the same order.
Services::LocalPlayerBattleResult ServicesResult(LocalPlayerBattleResult result) {
    return static_cast<Services::LocalPlayerBattleResult>(static_cast<int32_t>(result));
}
} // namespace

int32_t BattleRewardSystems::WarPassTokens() const { return warPass_->Tokens(); }
void BattleRewardSystems::AddTokensForBattle(LocalPlayerBattleResult result) { warPass_->AddTokensForBattle(ServicesResult(result)); }
int32_t BattleRewardSystems::Trophies() const { return road_->Trophies(); }
void BattleRewardSystems::IssueRewardForBattle(LocalPlayerBattleResult result, RewardBattleMode mode, GameType type, int32_t opponentRating) {
    road_->IssueRewardForBattle(ServicesResult(result), mode, type, opponentRating);
}

} // namespace Halvrek::Client
