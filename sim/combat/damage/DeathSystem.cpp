/*
 * Works through one death per call, in an order that matters: the squad forgets the unit, signals
 * go out, the death event is raised, and the body is marked last. That mark is what stops the next
 * pass from announcing the same death again. A portal's towers merely have their health zeroed and
 * then go through Update themselves.
 */
#include "sim/combat/damage/DeathSystem.h"

#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineRuntime.h"
#include "sim/combat/perks/DamageIncreaseAfterDestructionEnemyPerkSystem.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/signals/ISignalOnSpawnHolderDestroyed.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;

// Writes health directly, past the damage pipeline, so shields and armour play no part and no
// damage events are raised.
void DeathSystem::DestroyTowersWhenPortalDead(SimKit::Frame& frame, int32_t teamId) {
    for (auto& f : frame.Filter<Team, Body, Tower>()) {
        if (f.Get<Team>()->ID == teamId) f.Get<Body>()->CurrentHealth = SimKit::FixedPoint::Zero;
    }
}

void DeathSystem::Update(SimKit::Frame& frame, DeathFilter& filter) {
    const EntityHandle entity = filter.Entity;
    {
        // The block keeps this pointer from being used after the signals below, which may change
        // components.
        const Body* body = filter.Get<Body>();
        if (body->IsAlive() || body->IsDeath) return;
    }
    if (const Unit* unit = frame.TryGetPointer<Unit>(entity); unit != nullptr) {
        const EntityHandle squadEntity = unit->SquadOwner;
        if (Squad* squad = frame.TryGetPointer<Squad>(squadEntity); squad != nullptr) {
            auto units = frame.ResolveList(squad->UnitsPtr);
            // Done before the signal, so its listeners find a squad list without the dead unit.
            if (units.IsValid()) units.Remove(entity);
        }
        frame.Signals().Raise(&ISignalUnitDead::UnitDead, entity, squadEntity);
    }
    if (frame.Has<Portal>(entity)) DestroyTowersWhenPortalDead(frame, frame.Get<Team>(entity).ID);
    if (frame.Has<SpawnHolder>(entity)) frame.Signals().Raise(&ISignalOnSpawnHolderDestroyed::OnSpawnHolderDestroyed, entity);
    // Listeners of the signals above may have destroyed the entity, and the plain Get calls below
    // need it.
    if (!frame.Exists(entity)) return;
    frame.Events().Raise<EventBodyDead>(entity, frame.Get<Body>(entity).LastDamageImpulseType);
    if (frame.Has<BotAI::StateMachineAgent>(entity)) BotAI::StateMachineRuntime::TriggerEvent(frame, entity, "OnDeathEvent");
    if (frame.Has<HeightControl>(entity)) frame.Remove<HeightControl>(entity);
    if (Body* body = frame.TryGetPointer<Body>(entity); body != nullptr) {
        // From here on the early return at the top skips this body.
        body->IsDeath = true;
        DamageIncreaseAfterDestructionEnemyPerkSystem::Proceed(frame, body->LastDamager);
    }
}

}  // namespace Halvrek::Systems
