#pragma once
// The selection rings as the scene's pooled range effects: "Main/SquadRadius_Ally",
// "Main/SquadRadius_Opponent" and "Main/SquadAttackRange".
#include <memory>

#include "client/battlefield/views/BattleTemplates.h"
#include "client/battlefield/views/SelectionRings.h"

namespace Halvrek::Client {
class BaseSceneObjectsPool;
}

namespace Halvrek::Effects {

using Client::Battle::IBattleTemplates;
using Client::Battle::ISelectionRing;
using Client::Battle::ISelectionRings;

class RangeEffectRings final : public ISelectionRings {
public:
    static constexpr const char* AllyRadiusEffectKey = "Main/SquadRadius_Ally";
    static constexpr const char* OpponentRadiusEffectKey = "Main/SquadRadius_Opponent";
    static constexpr const char* AttackRangeEffectKey = "Main/SquadAttackRange";

    RangeEffectRings(Client::BaseSceneObjectsPool& pool, IBattleTemplates& templates) : pool_(pool), templates_(templates) {}
    std::unique_ptr<ISelectionRing> Take(Kind kind, Mathf::Vector3 position) override;

private:
    Client::BaseSceneObjectsPool& pool_;
    IBattleTemplates& templates_;
};

}  // namespace Halvrek::Effects
