// Traps: building one, firing, reloading, wearing down and removal.
#include "platform/simkit/SimLog.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/traps/TrapDamageSystem.h"
#include "sim/combat/traps/TrapsSystem.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/ReleaseLists.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

constexpr int32_t MemoryCapacity = 8;

template <class T>
T Existing(Frame& frame, EntityHandle entity) {
    T value{};
    (void)frame.TryGet(entity, value);
    return value;
}

}  // namespace

// Builds the trap in steps: create the entity, have TrapDamageSystem attach the damage, then fill
// in each component. The entity may come from the template or, when the refs or the template asset
// can't be found, start out empty. That is why the steps below read a component through Existing
// and write it back with Set instead of assuming it is there.
void TrapsSystem::SpawnTrap(Frame& frame, int32_t playerIndex, const BaseSpellCardSettings* settings, int32_t idGrade,
                            SimKit::FixedVector3 position, SimKit::FixedQuaternion rotation) {
    const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
    const SimKit::EntityTemplate* trapTemplate = refs != nullptr ? frame.FindAsset<SimKit::EntityTemplate>(refs->Trap.Id) : nullptr;
    const EntityHandle entity = trapTemplate != nullptr ? frame.Create(*trapTemplate) : frame.Create();
    if (entity.IsNone()) return;
    const auto* trapSettings = dynamic_cast<const TrapDamageSpellCardSettings*>(settings);
    if (trapSettings == nullptr) {
        // The entity already exists by now, so it has to go again, or a trap without settings
        // would stay on the field.
        frame.Destroy(entity);
        SimKit::SimLog::Error("Battle", "Can't spawn trap!");
        return;
    }
    // TrapDamageSystem answers this by adding TrapDamage. Without that component the entity never
    // matches TrapDamageFilter, so the trap would stand there and wear down but never fire.
    frame.Signals().Raise(&ISignalInitializeTrapDamage::InitializeTrapDamage, entity, idGrade, trapSettings);
    const auto& p = trapSettings->Parameters;
    const FixedPoint factor = GradeHelper::GetGradeMultiplier(idGrade);

    SimKit::EntityTransform transform = Existing<SimKit::EntityTransform>(frame, entity);
    transform.Position = position;
    transform.Rotation = rotation;
    frame.Set(entity, transform);
    if (SimKit::SimSphereCollider* collider = frame.TryGetPointer<SimKit::SimSphereCollider>(entity); collider != nullptr) {
        // Collider, troop, body and trigger radius all take the same Area. Change them together,
        // or the trap would be hit at one size and fire at another.
        collider->Radius = trapSettings->Area;
    }

    Troop troop = Existing<Troop>(frame, entity);
    troop.IdGrade = idGrade;
    troop.Settings = AssetRefCardSettings{trapSettings->Id};
    troop.Type = TroopType::Single;
    troop.Radius = trapSettings->Area;
    troop.Position = position;
    // Makes the trap count in ArmyHelper::GetTeamCombatTroopsOnMap, so its owner can't be declared
    // beaten while the trap still stands.
    troop.IsCombat = true;
    troop.IsVisible = BattleHelper::IsPointInAnyFlag(frame, position);  // hidden unless placed on a flag
    frame.Set(entity, troop);

    TroopMemory memory;
    memory.AttackersPtr = frame.AllocateList<Attacker>(MemoryCapacity).Ptr();
    // A memory component that came with the template keeps its other fields and only gets the new
    // list. The list lives in the frame and is given back by DestroyReleasingLists when the trap
    // is removed.
    if (TroopMemory* existing = frame.TryGetPointer<TroopMemory>(entity); existing != nullptr) {
        existing->AttackersPtr = memory.AttackersPtr;
    } else {
        (void)frame.Add(entity, memory);
    }

    Body body = Existing<Body>(frame, entity);
    body.Armor = FixedPoint::Zero;
    // Grade scales health here and damage in InitializeTrapDamage. Drain, lifetime and cooldown
    // stay the same for every grade. With Health 200 and a factor of 1.5 the trap starts at 300.
    body.MaxHealth = p.Health * factor;
    body.CurrentHealth = body.MaxHealth;
    body.Radius = trapSettings->Area;
    frame.Set(entity, body);

    Team team = Existing<Team>(frame, entity);
    team.ID = playerIndex;
    team.TroopIndex = entity.Index;
    frame.Set(entity, team);

    Trap trap;
    // Starts armed: the cooldown applies only after a shot, so a trap placed beside an enemy needs
    // no waiting time.
    trap.Status = TrapStatus::Active;
    trap.HealthOverTime = p.HealthOverTime;
    trap.Lifetime = p.Lifetime;
    trap.Cooldown = p.Cooldown;
    trap.Radius = trapSettings->Area;
    frame.Set(entity, trap);
}

// Switches the trap to reloading, which stops TrapDamageSystem from firing it again until Update
// rearms it. Firing also reveals the trap, and nothing in these methods hides it again.
void TrapsSystem::TrapTriggered(Frame& frame, EntityHandle entityRef) {
    Trap* trap = frame.TryGetPointer<Trap>(entityRef);
    if (trap == nullptr) return;
    trap->Status = TrapStatus::Reloading;
    trap->CurrentReloadTime = trap->Cooldown;
    if (Troop* troop = frame.TryGetPointer<Troop>(entityRef); troop != nullptr) troop->IsVisible = true;
    frame.Events().Raise<EventTrapTriggered>(entityRef);
}

void TrapsSystem::OnTakeDamage(Frame& frame, EntityHandle entityRef, EntityHandle /*attackerEntityRef*/) {
    // The signal concerns any damaged entity, so those that are not traps are left alone here.
    if (!frame.Has<Trap>(entityRef)) return;
    if (Troop* troop = frame.TryGetPointer<Troop>(entityRef); troop != nullptr) troop->IsVisible = true;
}

void TrapsSystem::Update(Frame& frame, TrapsFilter& filter) {
    const EntityHandle entity = filter.Entity;
    Trap* trap = filter.Get<Trap>();
    Body* body = filter.Get<Body>();
    const FixedPoint dt = frame.DeltaTime();
    // Lifetime runs down in both states, so a reloading trap ages as fast as an armed one.
    trap->Lifetime -= dt;
    if (trap->HealthOverTime > FixedPoint::Zero) {
        body->CurrentHealth -= trap->HealthOverTime * dt;
        frame.Events().Raise<EventTroopBannerNeedUpdate>(entity);
    }
    if (body->IsDeath || trap->Lifetime <= FixedPoint::Zero) {
        // The owner is read before the entity and its components are destroyed. The defeat check
        // comes after the removal because it counts combat troops: raised earlier, it would still
        // find this trap and leave the army unbeaten.
        const int32_t team = filter.Get<Team>()->ID;
        (void)DestroyReleasingLists<Troop, TroopMemory, Body, Trap, TrapDamage>(frame, entity);
        frame.Signals().Raise(&ISignalCheckArmyDefeated::CheckArmyDefeated, team, DelayDefeated);
        // The component pointers taken above must not be used once the entity is destroyed.
        return;
    }
    if (trap->Status == TrapStatus::Reloading) {
        // With a cooldown of 1 and steps of 0.25 the trap is armed again on the fourth update. A
        // cooldown of zero still costs one update.
        trap->CurrentReloadTime -= dt;
        if (trap->CurrentReloadTime <= FixedPoint::Zero) trap->Status = TrapStatus::Active;
    }
}

void TrapDamageSystem::InitializeTrapDamage(Frame& frame, EntityHandle entityRef, int32_t idGrade, const TrapDamageSpellCardSettings* settings) {
    if (settings == nullptr || !frame.Exists(entityRef)) return;
    TrapDamage damage;
    damage.Damage = GradeHelper::GetGradeMultiplier(idGrade) * settings->Parameters.Damage;
    (void)frame.Add(entityRef, damage);
}

// Fires an armed trap: look for an enemy in the radius, deal the area damage, then report the
// shot. Trap and team are copied first, so the values used here don't change while signal handlers
// run.
void TrapDamageSystem::Update(Frame& frame, TrapDamageFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const Trap trap = *filter.Get<Trap>();
    if (trap.Status != TrapStatus::Active) return;
    const Team team = *filter.Get<Team>();
    const SimKit::FixedVector3 position = filter.Get<SimKit::EntityTransform>()->Position;
    if (!TroopHelper::HasOpponentTroopInRadius(frame, entity, team, position, trap.Radius, true)) return;  // hidden troops count
    const AreaDamage damage = DamageHelper::GetTrapAreaDamage(frame, entity, filter.Get<TrapDamage>()->Damage, trap.Radius);
    frame.Signals().Raise(&ISignalTakeDamageArea::TakeDamageArea, position, damage);
    // The damage carries frame lists that the handlers read during the signal, so they can be
    // released only after it.
    ReleaseDamageLists(frame, damage);
    // Raised last, and the trap may have been affected by the damage handlers, so TrapTriggered
    // looks it up again and does nothing if it is gone.
    frame.Signals().Raise(&ISignalTrapTriggered::TrapTriggered, entity);
}

}  // namespace Halvrek::Systems
