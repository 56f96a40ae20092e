#pragma once
// The reward director's port over the real war pass and trophy road: the tokens and trophies it reads
// and the battle results it books through their meta signals.
#include "client/services/BattleRewardManager.h"

namespace Halvrek::Client {

namespace WarPass {
class WarPassSystem;
}
namespace Services {
class TrophyRoadSystem;
}

class BattleRewardSystems final : public IBattleRewardSystems {
public:
    BattleRewardSystems(WarPass::WarPassSystem& warPass, Services::TrophyRoadSystem& road) : warPass_(&warPass), road_(&road) {}
    [[nodiscard]] int32_t WarPassTokens() const override;
    void AddTokensForBattle(LocalPlayerBattleResult result) override;
    [[nodiscard]] int32_t Trophies() const override;
    void IssueRewardForBattle(LocalPlayerBattleResult result, RewardBattleMode mode, GameType type, int32_t opponentRating) override;

private:
    WarPass::WarPassSystem* warPass_;
    Services::TrophyRoadSystem* road_;
};

} // namespace Halvrek::Client
