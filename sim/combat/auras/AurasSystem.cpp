/*
 * Places auras on entities and ends those that run out. An effect key is resolved to its settings,
 * the class of those settings picks the kind system that sets its own component and reports the
 * radius, and the shared AuraHolder is then written with targets, radius and time. Squads carry
 * the aura on their own entity without a timer. Scene auras get a separate entity, which is given
 * its position and team first and is destroyed if the placing fails or the time runs out.
 */
#include "sim/combat/auras/AurasSystem.h"

#include "sim/combat/auras/CriticalHitAuraSystem.h"
#include "sim/combat/auras/HawkEyeAuraSystem.h"
#include "sim/combat/auras/HealAuraSystem.h"
#include "sim/combat/auras/HidingAuraSystem.h"
#include "sim/combat/auras/MoveAndAttackSpeedChangeAuraSystem.h"
#include "sim/combat/auras/PoisonAuraSystem.h"
#include "sim/combat/auras/SlowAndDoTAuraSystem.h"
#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/CriticalHitAura.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/HealAura.h"
#include "sim/schema/components/HidingAura.h"
#include "sim/schema/components/MoveAndAttackSpeedChangeAura.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/ReleaseLists.h"
#include "sim/schema/components/SlowAndDoTAura.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The first kind whose settings class matches, in the fixed order of tests.
template <class TSystem, class TSettings, class... TRest>
bool ApplyKind(Frame& frame, EntityHandle entity, AssetRefCardSettings card, const EffectSettings& settings, std::string_view code,
               int32_t idGrade, FixedPoint& radius) {
    // The cast also matches derived classes, so a settings class derived from another in the list
    // has to be tested before its base.
    if (const auto* typed = dynamic_cast<const TSettings*>(&settings); typed != nullptr) {
        return TSystem::TryApply(frame, entity, card, *typed, code, idGrade, radius);
    }
    if constexpr (sizeof...(TRest) > 0) {
        // Each step drops one system and settings pair from the front, so the types must be listed
        // in pairs. A settings class that matches none of them ends in false.
        return ApplyKind<TRest...>(frame, entity, card, settings, code, idGrade, radius);
    } else {
        return false;
    }
}

// A timed aura stands on an entity of its own: its lists go with it. The kinds' removal reactions
// (taking their factors back from the troops) read the lists first.
void DestroySceneHolder(Frame& frame, EntityHandle entity) {
    (void)DestroyReleasingLists<AuraHolder, HealAura, PoisonAura, CriticalHitAura, MoveAndAttackSpeedChangeAura, HawkEyeAura,
                                SlowAndDoTAura, HidingAura>(frame, entity);
}

}  // namespace

bool AurasSystem::TryApplyToEntity(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, std::string_view code,
                                   int32_t idGrade, FixedPoint timer, bool isStatic) {
    AssetRefEffectSettings ref;
    const EffectSettings* settings = AuraGroupAsset::TryGetAura(frame, code, ref);
    if (settings == nullptr) return false;
    FixedPoint radius;
    const bool applied =
        ApplyKind<HealAuraSystem, HealAuraSettings, PoisonAuraSystem, PoisonAuraSettings, CriticalHitAuraSystem, CriticalHitAuraSettings,
                  MoveAndAttackSpeedChangeAuraSystem, MoveAndAttackSpeedChangeAuraSettings, HawkEyeAuraSystem, HawkEyeAuraSettings,
                  SlowAndDoTAuraSystem, SlowAndDoTAuraSettings, HidingAuraSystem, HidingAuraSettings>(frame, entity, cardSettings, *settings,
                                                                                                     code, idGrade, radius);
    // Leaves before the holder is written, so a key without a usable grade does not change the
    // entity's AuraHolder.
    if (!applied) return false;
    AuraHolder holder;
    // A static aura targets enemies whatever its settings say.
    holder.Targets = isStatic ? AuraTarget::Enemy : settings->Targets;
    holder.SettingsVariantID = settings->GetSettingsVariantIndex(code);
    holder.HasPotentialTargets = false;
    // A timer of zero or less means the aura has no time limit, and Update then leaves it alone.
    holder.HasTimer = timer > FixedPoint::Zero;
    holder.Settings = ref;
    holder.Radius = radius;
    holder.TimeLeft = timer;
    frame.Set(entity, holder);
    return true;
}

void AurasSystem::ApplyAuraToSquad(Frame& frame, EntityHandle entityRef, const std::string& code, int32_t idGrade) {
    // Entities that are gone, or lack Squad or Troop, are ignored without a report; Troop is
    // needed for the card settings.
    if (!frame.Exists(entityRef) || !frame.Has<Squad>(entityRef)) return;
    const Troop* troop = frame.TryGetPointer<Troop>(entityRef);
    if (troop == nullptr) return;
    (void)TryApplyToEntity(frame, entityRef, troop->Settings, code, idGrade, FixedPoint::Zero, false);
}

void AurasSystem::SpawnAuraScene(Frame& frame, int32_t playerIndex, AssetRefCardSettings fromCardSettingsRef, SimKit::FixedVector3 position,
                                 const std::string& code, int32_t idGrade, FixedPoint duration, SimKit::FrameBool isStatic) {
    const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
    const SimKit::EntityTemplate* holderTemplate =
        refs != nullptr ? frame.FindAsset<SimKit::EntityTemplate>(refs->AuraSceneHolder.Id) : nullptr;
    // If the asset or its template cannot be found, a bare entity is used; the transform and team
    // are set below in either case.
    const EntityHandle entity = holderTemplate != nullptr ? frame.Create(*holderTemplate) : frame.Create();
    if (entity.IsNone()) return;
    SimKit::EntityTransform transform;
    (void)frame.TryGet(entity, transform);
    // Only the position is replaced, so other transform values from the template are kept.
    transform.Position = position;
    frame.Set(entity, transform);
    Team team;
    (void)frame.TryGet(entity, team);
    team.ID = playerIndex;
    team.TroopIndex = entity.Index;
    frame.Set(entity, team);
    // An unknown key or missing grade would leave an entity with no aura on it, so it is destroyed
    // again.
    if (!TryApplyToEntity(frame, entity, fromCardSettingsRef, code, idGrade, duration, static_cast<bool>(isStatic))) DestroySceneHolder(frame, entity);
}

void AurasSystem::Update(Frame& frame, AurasFilter& filter) {
    AuraHolder* holder = filter.Get<AuraHolder>();
    // Squad auras are placed with a zero timer and stop here, which keeps the destroy below from
    // reaching a squad.
    if (!holder->HasTimer) return;
    holder->TimeLeft -= frame.DeltaTime();
    // With 0.5 left and ticks of 0.25, the aura ends on the second tick, when TimeLeft is exactly
    // zero. holder must not be used after this call, as its entity is destroyed.
    if (holder->TimeLeft <= FixedPoint::Zero) DestroySceneHolder(frame, filter.Entity);
}

}  // namespace Halvrek::Systems
