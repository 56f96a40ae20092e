// The eight spell kinds: the cast, and the lasting effects of fear, berserk and chain lightning.
#include <string>
#include <vector>

#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/damage/FindTargetHelper.h"
#include "sim/combat/spells/BerserkSpellSystem.h"
#include "sim/combat/spells/ChainLightningSpellSystem.h"
#include "sim/combat/spells/FearSpellSystem.h"
#include "sim/combat/spells/FireballSpellSystem.h"
#include "sim/combat/spells/LightningSpellSystem.h"
#include "sim/combat/spells/MeteorShowerSpellSystem.h"
#include "sim/combat/spells/PoisonSpellSystem.h"
#include "sim/combat/spells/SpellHelper.h"
#include "sim/combat/spells/SpellsSystem.h"
#include "sim/combat/spells/TrapDamageSpellSystem.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/common/RNGHelper.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/ReleaseLists.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventApplySpell.h"
#include "sim/schema/frame/events/EventShowChainLightingEffectSpell.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/events/EventTroopChangeIdGrade.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"
#include "sim/schema/frame/signals/ISignalSpawnTrap.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// The team a spell of this caster strikes.
int32_t OpposingTeam(int32_t playerIndex) { return playerIndex == 0 ? 1 : 0; }

// The result of the lookup is ignored, so an entity without a transform yields a default position
// rather than an error.
FixedVector3 PositionOf(Frame& frame, EntityHandle entity) {
    SimKit::EntityTransform transform;
    (void)frame.TryGet(entity, transform);
    return transform.Position;
}

// Strikes the nearest opposing body within the area; the body struck, or none.
EntityHandle StrikeNearest(Frame& frame, int32_t playerIndex, const CardSettings& settings, FixedPoint area, FixedPoint value,
                           FixedVector3& targetPosition) {
    // targetPosition works both ways: it is the centre of the search on entry and the position of
    // the struck body on return. A miss leaves it unchanged and returns an empty handle.
    EntityHandle body;
    if (!FindTargetHelper::TryGetNearTargetBody(frame, targetPosition, area, OpposingTeam(playerIndex), false, body)) return {};
    const Damage damage = DamageHelper::GetSpellDamage(frame, playerIndex, settings, value);
    frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, body, damage);
    // The damage exists for this one strike, so its lists are released as soon as the signal has
    // returned.
    ReleaseDamageLists(frame, damage);
    targetPosition = PositionOf(frame, body);
    return body;
}

// Walks a list of settings and system pairs at compile time. Each step tries one settings type by
// dynamic_cast and passes the remaining pairs on when it does not fit. The types must therefore
// come in pairs, and the first match wins, so a settings class derived from another listed one has
// to stand before its base.
template <class TSettings, class TSystem, class... TRest>
bool ApplyKind(Frame& frame, int32_t playerIndex, const CardSettings* settings, int32_t idGrade, FixedVector3& targetPosition) {
    if (const auto* typed = dynamic_cast<const TSettings*>(settings); typed != nullptr) {
        // targetPosition is passed as a reference. The systems that take it by reference, the two
        // lightning kinds, can move it for the caller; the others work on a copy.
        TSystem::Apply(frame, playerIndex, *typed, idGrade, targetPosition);
        return true;
    }
    // Has to be decided at compile time: with no pairs left, the recursive call would have no
    // types to instantiate.
    if constexpr (sizeof...(TRest) > 0) {
        return ApplyKind<TRest...>(frame, playerIndex, settings, idGrade, targetPosition);
    } else {
        return false;
    }
}

}  // namespace

// ---- casting ----

bool SpellsSystem::TryApplySpell(Frame& frame, int32_t playerIndex, const CardSettings* settings, int32_t idGrade,
                                 FixedVector3& targetPosition) {
    if (settings == nullptr) return false;
    // A new spell kind needs its pair here; without it the cast returns false and ApplySpell does
    // nothing. True means that a system was found for the card, not that the spell struck anybody.
    return ApplyKind<FireballSpellCardSettings, FireballSpellSystem, MeteorShowerSpellCardSettings, MeteorShowerSpellSystem,
                     LightningSpellCardSettings, LightningSpellSystem, BerserkSpellCardSettings, BerserkSpellSystem,
                     PoisonSpellCardSettings, PoisonSpellSystem, FearSpellCardSettings, FearSpellSystem,
                     ChainLightningSpellCardSettings, ChainLightningSpellSystem, TrapDamageSpellCardSettings, TrapDamageSpellSystem>(
        frame, playerIndex, settings, idGrade, targetPosition);
}

void SpellsSystem::ApplySpell(Frame& frame, int32_t playerIndex, HandCard handCard, FixedVector3 targetPosition) {
    const auto* settings = frame.FindAsset<CardSettings>(handCard.Card.Id);
    // A missing asset or a card of no spell kind stops here, with no reward and no event. Passing
    // this line also proves that settings is not null, which the mana lookup below relies on.
    if (!TryApplySpell(frame, playerIndex, settings, handCard.CardGrade, targetPosition)) return;
    EntityHandle armyEntity;
    Army army;
    // A player without an army gets no win points, but the spell has been cast and its event is
    // still raised.
    if (ArmyHelper::TryGetArmy(frame, playerIndex, armyEntity, army)) {
        const FixedPoint reward =
            ArmyHelper::CalculateCardWinPointsReward(FixedPoint::FromInt(settings->Mana), handCard.CardGrade, army.CardWinPointsCoefficient);
        frame.Signals().Raise(&ISignalRewardWinPoints::RewardWinPoints, playerIndex, reward);
    }
    // targetPosition may have been rewritten by the cast: after a lightning strike the event
    // carries the position of the struck body instead of the point aimed at.
    frame.Events().Raise<EventApplySpell>(settings, targetPosition);
}

// ---- fireball and meteor shower ----

void FireballSpellSystem::Apply(Frame& frame, int32_t playerIndex, const FireballSpellCardSettings& settings, int32_t idGrade,
                                FixedVector3 targetPosition) {
    // The offset is mirrored for the second side. An offset of (0, 10, -5) becomes (0, 10, 5) for
    // player 1, so a target at (3, 0, 4) gives a start at (3, 10, 9).
    const FixedVector3 start = targetPosition + SpellHelper::GetSpellStartPosition(settings.ProjectileStartPositionOffset, playerIndex);
    const AreaDamage damage = DamageHelper::GetSpellAreaDamage(
        frame, playerIndex, settings, GradeHelper::GetGradeMultiplier(idGrade) * settings.Parameters.Damage, settings.Area);
    frame.Signals().Raise(&ISignalLaunchStraightProjectile::LaunchStraightProjectile, settings.Projectile,
                          static_cast<const CardSettings*>(&settings), start, targetPosition, settings.Parameters.ProjectileVelocity, damage,
                          FixedPoint::Zero, settings.DelayDestroy);
    ReleaseDamageLists(frame, damage);  // the projectile keeps a copy of its own
}

void MeteorShowerSpellSystem::Apply(Frame& frame, int32_t playerIndex, const MeteorShowerSpellCardSettings& settings, int32_t idGrade,
                                    FixedVector3 targetPosition) {
    const auto& p = settings.Parameters;
    const FixedVector3 startOffset = SpellHelper::GetSpellStartPosition(settings.ProjectileStartPositionOffset, playerIndex);
    const AreaDamage damage =
        DamageHelper::GetSpellAreaDamage(frame, playerIndex, settings, GradeHelper::GetGradeMultiplier(idGrade) * p.Damage, p.RadiusDamage);
    // An empty pattern launches nothing, yet the damage built above already holds lists, so this
    // early exit has to release them as well.
    if (p.Positions.empty()) {
        ReleaseDamageLists(frame, damage);
        return;
    }
    // Drawn once per cast, so the pattern turns as a whole and keeps its shape apart from the
    // jitter of each point.
    const SimKit::FixedQuaternion rotation = Common::RNGHelper::GetRandom360UpRotation(frame);
    // Holds the pattern indices not used yet. Each round draws one and erases it, so no point is
    // hit twice: from 0, 1, 2 a pick of 1 takes index 1 and leaves 0, 2, where a pick of 1 then
    // takes index 2.
    std::vector<int32_t> left;
    for (size_t i = 0; i < p.Positions.size(); ++i) left.push_back(static_cast<int32_t>(i));
    FixedPoint delay = FixedPoint::Zero;
    while (!left.empty()) {
        const int32_t pick = Common::RNGHelper::GetRandomArrayIndex(frame, static_cast<int32_t>(left.size()));
        const size_t index = static_cast<size_t>(left[static_cast<size_t>(pick)]);
        left.erase(left.begin() + pick);
        const SimKit::FixedVector2 u = Common::RNGHelper::InsideUnitCircle(frame);
        const SimKit::FixedVector2 at = p.Positions[index];
        // The pattern is flat: its second coordinate becomes Z in the world. The jitter moves the
        // point by at most PositionRandomRadius.
        const FixedVector3 point{at.X + u.X * p.PositionRandomRadius, FixedPoint::Zero, at.Y + u.Y * p.PositionRandomRadius};
        const FixedVector3 turned = rotation * point;
        // The same turned offset is added to start and target, so the two differ by startOffset
        // for every meteor and all of them fly along parallel paths.
        frame.Signals().Raise(&ISignalLaunchStraightProjectile::LaunchStraightProjectile, settings.Projectile,
                              static_cast<const CardSettings*>(&settings), targetPosition + startOffset + turned, targetPosition + turned,
                              p.ProjectileVelocity, damage, delay, settings.DelayDestroy);
        // The first meteor starts without delay. With four points and a DeltaTime of 0.3 the
        // delays are 0, 0.3, 0.6 and 0.9.
        delay += p.DeltaTime;
    }
    ReleaseDamageLists(frame, damage);  // each projectile keeps a copy of its own
}

// ---- lightning and chain lightning ----

void LightningSpellSystem::Apply(Frame& frame, int32_t playerIndex, const LightningSpellCardSettings& settings, int32_t idGrade,
                                 FixedVector3& targetPosition) {
    (void)StrikeNearest(frame, playerIndex, settings, settings.Area, GradeHelper::GetGradeMultiplier(idGrade) * settings.Parameters.Damage,
                        targetPosition);
}

// Makes the first strike at once and, if more are due, leaves an entity with a
// ChainLightningSpellHolder behind, from which Update makes the later jumps.
void ChainLightningSpellSystem::Apply(Frame& frame, int32_t playerIndex, const ChainLightningSpellCardSettings& settings, int32_t idGrade,
                                      FixedVector3& targetPosition) {
    const auto& p = settings.Parameters;
    const FixedPoint damage = GradeHelper::GetGradeMultiplier(idGrade) * p.Damage;
    // Saved first because StrikeNearest overwrites targetPosition, while the later jumps still
    // search around the original cast point.
    const FixedVector3 castPoint = targetPosition;
    const EntityHandle body = StrikeNearest(frame, playerIndex, settings, settings.Area, damage, targetPosition);
    // Without a first body there is nothing to jump from, and with a single hit the spell is
    // already over; neither case needs a holder.
    if (body.IsNone() || p.AmountHits <= 1) return;
    const EntityHandle entity = frame.Create();
    if (entity.IsNone()) return;
    ChainLightningSpellHolder holder;
    holder.OwnerTeam = playerIndex;
    holder.ResidueAmountHits = p.AmountHits - 1;
    // Allocated only after the entity is known to exist, so the return above leaves no list
    // behind. The holder keeps the list until DestroyReleasingLists ends it.
    SimKit::FrameList<EntityHandle> excluded = frame.AllocateList<EntityHandle>(p.AmountHits);
    excluded.Add(body);
    holder.ExcludedEntitiesPtr = excluded.Ptr();
    holder.Settings = AssetRefChainLightningSpellCardSettings{settings.Id};
    // PercentReductionDamage is the share that is kept, not the share lost: at 0.8 a first strike
    // of 100 is followed by 80 and then 64.
    holder.NextDamage = p.PercentReductionDamage * damage;
    holder.TimeNextHit = Time::GetCurrentTime(frame) + p.HitSpeed;
    holder.Position = castPoint;
    holder.PrePositionTarget = targetPosition;
    (void)frame.Add(entity, holder);
}

void ChainLightningSpellSystem::Update(Frame& frame, ChainLightningSpellSystemFilter& filter) {
    const EntityHandle entity = filter.Entity;
    // Works on a copy, because the signals raised below run other code before the new state is
    // written back.
    ChainLightningSpellHolder holder = *filter.Get<ChainLightningSpellHolder>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    if (now < holder.TimeNextHit) return;
    const auto* settings = frame.FindAsset<ChainLightningSpellCardSettings>(holder.Settings.Id);
    // Without its settings the chain cannot go on, so the holder is ended together with its list.
    if (settings == nullptr) {
        (void)DestroyReleasingLists<ChainLightningSpellHolder>(frame, entity);
        return;
    }
    SimKit::FrameList<EntityHandle> excludedList = frame.ResolveList(holder.ExcludedEntitiesPtr);
    // A separate copy that stays as it is during the strike: it lacks the body struck in this
    // call, so its last entry remains the previous one.
    const std::vector<EntityHandle> excluded(excludedList.begin(), excludedList.end());
    // The radius is measured around the cast point and the distance from the last struck position.
    // Bodies already struck are excluded, so the chain never returns to one.
    const EntityHandle next = FindTargetHelper::GetBodyAtMaxDistanceFromPreviousInRadius(
        frame, holder.Position, settings->Area, OpposingTeam(holder.OwnerTeam), holder.PrePositionTarget, excluded);
    const bool struck = !next.IsNone();
    if (struck) {
        const Damage damage = DamageHelper::GetSpellDamage(frame, holder.OwnerTeam, *settings, holder.NextDamage);
        frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, next, damage);
        ReleaseDamageLists(frame, damage);
        const EntityHandle last = excluded.empty() ? EntityHandle{} : excluded.back();
        const FixedVector3 up{FixedPoint::Zero, FixedPoint::FromRaw(98304), FixedPoint::Zero};  // 1.5
        // The effect starts where the previous body is now, which may have moved since its strike.
        // If that body is gone, the remembered position is used instead.
        const FixedVector3 start = frame.Exists(last) ? PositionOf(frame, last) : holder.PrePositionTarget;
        const FixedVector3 end = PositionOf(frame, next);
        frame.Events().Raise<EventShowChainLightingEffectSpell>(static_cast<const CardSettings*>(settings), start + up, end + up);
        holder.PrePositionTarget = end;
    }
    holder.ResidueAmountHits -= 1;
    // A jump that finds no body ends the chain even with hits left. With AmountHits 3 the holder
    // starts at 2: the first jump leaves 1 and goes on, the second leaves 0 and ends it, three
    // strikes in all.
    if (holder.ResidueAmountHits > 0 && struck) {
        holder.NextDamage = holder.NextDamage * settings->Parameters.PercentReductionDamage;
        // Counted from the current time rather than the planned one, so a jump made late moves the
        // following ones back too.
        holder.TimeNextHit = now + settings->Parameters.HitSpeed;
        // The list lives in the frame, so this entry lasts without the write-back; the other
        // changes exist only in the local copy until the next line stores them.
        frame.ResolveList(holder.ExcludedEntitiesPtr).Add(next);
        // The component is looked up again because a handler may have removed it during the
        // strike.
        if (ChainLightningSpellHolder* stored = frame.TryGetPointer<ChainLightningSpellHolder>(entity); stored != nullptr) *stored = holder;
    } else {
        (void)DestroyReleasingLists<ChainLightningSpellHolder>(frame, entity);
    }
}

// ---- poison and fear ----

void PoisonSpellSystem::Apply(Frame& frame, int32_t playerIndex, const PoisonSpellCardSettings& settings, int32_t idGrade,
                              FixedVector3 targetPosition) {
    frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, playerIndex, AssetRefCardSettings{settings.Id}, targetPosition,
                          settings.Parameters.Aura, idGrade, settings.Parameters.Duration, SimKit::FrameBool(false));
}

void FearSpellSystem::SetFear(Frame& frame, EntityHandle squad, FixedPoint duration, FixedVector3 direction) {
    // A squad already afraid gets the new duration in place of what was left: with 2 s remaining,
    // a new fear of 5 s lasts 5 s, not 7. No signals go out, since its state does not change.
    if (SquadFearEffect* fear = frame.TryGetPointer<SquadFearEffect>(squad); fear != nullptr) {
        fear->Duration = duration;
        fear->Direction = direction;
        return;
    }
    SquadFearEffect fear;
    fear.Duration = duration;
    fear.Direction = direction;
    (void)frame.Add(squad, fear);
    // Raised after the component is added, so handlers find the effect on the squad. The second
    // signal is answered by the one with false when Update ends the fear.
    frame.Signals().Raise(&ISignalOnApplyFear::OnApplyFear, squad);
    frame.Signals().Raise(&ISignalSquadSetFear::SquadSetFear, squad, SimKit::FrameBool(true));
}

void FearSpellSystem::Apply(Frame& frame, int32_t playerIndex, const FearSpellCardSettings& settings, int32_t idGrade,
                            FixedVector3 targetPosition) {
    std::vector<EntityHandle> squads;
    if (SquadHelper::TryGetOpponentSquadsAtLeastOneUnitInRadius(frame, playerIndex, targetPosition, settings.Area, squads)) {
        for (const EntityHandle squad : squads) {
            // The vector from the cast point to the squad points away from the spell, which gives
            // the direction of flight.
            SetFear(frame, squad, settings.Parameters.Duration, (PositionOf(frame, squad) - targetPosition).Normalized());
        }
    }
    // The aura is placed even when no squad was in the area.
    frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, playerIndex, AssetRefCardSettings{settings.Id}, targetPosition,
                          settings.Parameters.Aura, idGrade, settings.Parameters.Duration, SimKit::FrameBool(false));
}

void FearSpellSystem::Update(Frame& frame, FearSpellSystemFilter& filter) {
    SquadFearEffect* fear = filter.Get<SquadFearEffect>();
    fear->Duration -= frame.DeltaTime();
    // A duration of exactly zero counts as over: 1 s at a tick of 0.25 s ends on the fourth tick.
    if (fear->Duration > FixedPoint::Zero) return;
    const EntityHandle squad = filter.Entity;
    // Removed before the signal, so handlers already see the squad without the effect.
    frame.Remove<SquadFearEffect>(squad);
    frame.Signals().Raise(&ISignalSquadSetFear::SquadSetFear, squad, SimKit::FrameBool(false));
}

// ---- berserk ----

void BerserkSpellSystem::SetBerserk(Frame& frame, EntityHandle troopEntity, bool status, FixedPoint duration, int32_t idGrade) {
    // Handles three cases: switching off, refreshing a running berserk, and starting a new one.
    // All of them end in Troop::SetBerserk and the banner event. The grade's multiplier is the
    // factor to put in force, or, when switching off, a fallback in case the component is missing.
    FixedPoint multiplier = GradeHelper::GetGradeMultiplier(idGrade);
    FixedPoint previous = FixedPoint::One;
    bool isReapply = false;
    if (!status) {
        // Take back the factor that is in force: a re-application with another grade replaced the first one's.
        if (const TroopBerserk* berserk = frame.TryGetPointer<TroopBerserk>(troopEntity); berserk != nullptr) {
            // Has to be read before the removal below, which ends the component.
            multiplier = berserk->DamageMultiplier;
        }
        frame.Remove<TroopBerserk>(troopEntity);
    } else if (TroopBerserk* berserk = frame.TryGetPointer<TroopBerserk>(troopEntity); berserk != nullptr) {
        // The old factor is kept so that the troop receives both. Going from 1.5 to 2 passes
        // previous 1.5 and multiplier 2 with isReapply set, and a later switch-off takes back 2.
        previous = berserk->DamageMultiplier;
        berserk->DamageMultiplier = multiplier;
        berserk->Duration = duration;
        isReapply = true;
    } else {
        // All fields are filled before the component is added, because OnAdded reads IdGrade from
        // it.
        TroopBerserk added;
        added.IdGrade = idGrade;
        added.DamageMultiplier = multiplier;
        added.Duration = duration;
        (void)frame.Add(troopEntity, added);
        frame.Signals().Raise(&ISignalOnApplyBerserk::OnApplyBerserk, troopEntity);
    }
    Troop troop;
    if (frame.TryGet(troopEntity, troop)) troop.SetBerserk(frame, troopEntity, previous, multiplier, isReapply, status);
    frame.Events().Raise<EventTroopBannerNeedUpdate>(troopEntity);
}

void BerserkSpellSystem::Apply(Frame& frame, int32_t playerIndex, const BerserkSpellCardSettings& settings, int32_t idGrade,
                               FixedVector3 targetPosition) {
    EntityHandle troop;
    // With no opposing troop in range the cast has no effect.
    if (!TroopHelper::TryGetNearOpponentTroopInRadius(frame, playerIndex, targetPosition, settings.Area, true, troop)) return;
    SetBerserk(frame, troop, true, settings.Parameters.Duration, idGrade);
}

void BerserkSpellSystem::Update(Frame& frame, BerserkSpellSystemFilter& filter) {
    TroopBerserk* berserk = filter.Get<TroopBerserk>();
    berserk->Duration -= frame.DeltaTime();
    if (berserk->Duration > FixedPoint::Zero) return;
    // The grade is passed by value, so it outlives the component that SetBerserk removes. The zero
    // duration is not used when switching off.
    SetBerserk(frame, filter.Entity, false, FixedPoint::Zero, berserk->IdGrade);
}

// Announces the spell's grade while berserk lasts; OnRemoved sets the display back by announcing
// the troop's own.
void BerserkSpellSystem::OnAdded(Frame& frame, EntityHandle entity, TroopBerserk* component) {
    frame.Events().Raise<EventTroopChangeIdGrade>(entity, component->IdGrade);
}

void BerserkSpellSystem::OnRemoved(Frame& frame, EntityHandle entity, TroopBerserk* /*component*/) {
    Troop troop;
    // The checks keep the event from being raised for an entity that is gone or is no troop.
    if (frame.Exists(entity) && frame.TryGet(entity, troop)) frame.Events().Raise<EventTroopChangeIdGrade>(entity, troop.IdGrade);
}

// ---- trap ----

void TrapDamageSpellSystem::Apply(Frame& frame, int32_t playerIndex, const TrapDamageSpellCardSettings& settings, int32_t idGrade,
                                  FixedVector3 targetPosition) {
    // The rotation stays at identity when the map settings are missing, so the trap is still
    // placed, only unturned.
    SimKit::FixedQuaternion rotation = SimKit::FixedQuaternion::Identity;
    if (const auto* map = frame.FindAsset<MapSettings>(GetRuntimeConfig(frame).MapSettings); map != nullptr) {
        const FixedVector3 direction = map->GetTeamData(playerIndex).SpawnDirection;
        // SpawnDirection is read as three Euler angles, not as a vector to look along.
        rotation = SimKit::FixedQuaternion::Euler(direction.X, direction.Y, direction.Z);
    }
    // Deals no damage itself: the settings and the grade go with the signal, and the multiplier is
    // not applied here.
    frame.Signals().Raise(&ISignalSpawnTrap::SpawnTrap, playerIndex, static_cast<const BaseSpellCardSettings*>(&settings), idGrade,
                          targetPosition, rotation);
}

}  // namespace Halvrek::Systems
