/*
 * Pays the win points of a squad that is no longer alive, announces its death, destroys the entity
 * and then asks for a delayed defeat check of its team.
 */
#include "sim/rules/squads/SquadDeathSystem.h"

#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"

namespace Halvrek::Systems {

void SquadDeathSystem::Update(SimKit::Frame& frame, SquadDeathFilter& filter) {
    const SimKit::EntityHandle entity = filter.Entity;
    if (filter.Get<Squad>()->IsAlive(frame)) return;
    // The signals below may change the squad; everything needed afterwards is copied first.
    const int32_t teamId = filter.Get<Team>()->ID;
    const SimKit::FixedPoint reward = filter.Get<Squad>()->WinPointsReward;
    frame.Signals().Raise(&ISignalRewardWinPoints::RewardWinPoints, teamId, reward);
    frame.Signals().Raise(&ISignalOnSquadDead::OnSquadDead, entity);
    Troop troop;
    Team team;
    // Both components are looked up again because a signal handler may have removed one; then the
    // event is skipped, but the entity is still destroyed.
    if (frame.TryGet(entity, troop) && frame.TryGet(entity, team)) {
        const CardSettings* card = frame.FindAsset<CardSettings>(troop.Settings.Id);
        frame.Events().Raise<EventOnSquadDead>(card != nullptr ? card->Code : std::string{}, team.ID);
    }
    // Must follow the signals and the event, which need the entity and its components.
    frame.Destroy(entity);
    frame.Signals().Raise(&ISignalCheckArmyDefeated::CheckArmyDefeated, teamId, DelayDefeated);
}

}  // namespace Halvrek::Systems
