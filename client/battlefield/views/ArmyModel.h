#pragma once
// The army view's side of the battle client's model, apart from the view, for the model to
// implement without the simulation's view headers.
#include <cstdint>
#include <vector>

#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Client::Battle {

// What the army view tells the battle client's model (the battle manager).
class IArmyModel {
public:
    virtual ~IArmyModel() = default;
    virtual void SetPlayerArmyInfo(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots, float armyCost,
                                   float armyCostAvg) = 0;
    virtual void SetEnemyArmyInfo(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots, float armyCost,
                                  float armyCostAvg, int32_t cardsAmount, int32_t armyLevel) = 0;
    [[nodiscard]] virtual bool IsReconnected() const = 0;
    // The local army's win points, whole (the statistics collector's count).
    virtual void SetWinPointsCount(int32_t winPoints) = 0;
};

}  // namespace Halvrek::Client::Battle
