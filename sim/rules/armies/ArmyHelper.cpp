#include "sim/rules/armies/ArmyHelper.h"

#include "sim/rules/battle/FrameHelper.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"

namespace Halvrek::Systems {

StatisticsProgress ArmyHelper::GetArmyCardsLeft(SimKit::Frame& frame, int32_t playerIndex) {
    SimKit::EntityHandle entity;
    if (!FrameHelper::TryFindArmyOfPlayer(frame, playerIndex, entity)) return {};
    const Army* army = frame.TryGetPointer<Army>(entity);
    if (army == nullptr) return {};
    const int32_t slots = frame.ResolveList(army->SlotsPtr).Count();
    return StatisticsProgress(slots + GetTeamSquadsOnMap(frame, playerIndex), army->StartAmountCards);
}

int32_t ArmyHelper::GetTeamSquadsOnMap(SimKit::Frame& frame, int32_t playerIndex) {
    int32_t count = 0;
    for (auto& f : frame.Filter<Squad, Team>()) count += f.Get<Team>()->ID == playerIndex ? 1 : 0;
    return count;
}

}  // namespace Halvrek::Systems
