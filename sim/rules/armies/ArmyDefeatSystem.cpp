#include "sim/rules/armies/ArmyDefeatSystem.h"

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The player's army in place (the first with Army and Team on the player's team), or nullptr.
Army* FindArmy(Frame& frame, int32_t playerIndex) {
    EntityHandle entity;
    Army copy;
    if (!ArmyHelper::TryGetArmy(frame, playerIndex, entity, copy)) return nullptr;
    return frame.TryGetPointer<Army>(entity);
}

}  // namespace

void ArmyDefeatSystem::Update(Frame& frame, ArmyDefeatFilter& filter) {
    Army* army = filter.Get<Army>();
    if (army->TimeCombatUseSpell > FixedPoint::Zero) {
        army->TimeCombatUseSpell -= frame.DeltaTime();
        if (army->TimeCombatUseSpell <= FixedPoint::Zero) {
            army->IsLastAppliedCardSpell = true;
            const int32_t team = filter.Get<Team>()->ID;
            frame.Signals().Raise(&ISignalCheckArmyDefeated::CheckArmyDefeated, team, DelayDefeated);
            // The test may have rewritten the army; the pointer stays valid (stable component storage).
        }
    }
    if (army->IsDefeated && !army->IsDefeatedConfirm) {
        army->DelayDefeatedConfirm -= frame.DeltaTime();
        if (army->DelayDefeatedConfirm <= FixedPoint::Zero) army->IsDefeatedConfirm = true;
    }
}

void ArmyDefeatSystem::CheckArmyDefeated(Frame& frame, int32_t playerIndex, FixedPoint delayDefeated) {
    Army* army = FindArmy(frame, playerIndex);
    if (army == nullptr) return;
    if (ArmyHelper::GetTeamCombatTroopsOnMap(frame, playerIndex) != 0) return;
    const auto slots = frame.ResolveList(army->SlotsPtr);
    if (slots.IsValid() && slots.Count() > 0) return;
    if (army->TimeCombatUseSpell > FixedPoint::Zero) return;
    army->IsDefeated = true;
    army->DelayDefeatedConfirm = delayDefeated;
}

void ArmyDefeatSystem::ApplySpell(Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FixedVector3 /*targetPosition*/) {
    Army* army = FindArmy(frame, playerIndex);
    if (army == nullptr) return;
    const auto* spell = frame.FindAsset<BaseSpellCardSettings>(handCard.Card.Id);
    // A card that is not a spell acts for no time: it counts as a spell whose use has ended.
    const FixedPoint duration = spell != nullptr ? spell->DurationCombatUse() : FixedPoint::Zero;
    if (duration < army->TimeCombatUseSpell) return;
    army->TimeCombatUseSpell = duration;
    if (duration <= FixedPoint::Zero) {
        army->IsLastAppliedCardSpell = true;
        frame.Signals().Raise(&ISignalCheckArmyDefeated::CheckArmyDefeated, playerIndex, DelayDefeated);
    }
}

void ArmyDefeatSystem::SpawnSquadFromHand(Frame& frame, int32_t playerIndex, HandCard /*handCard*/, SimKit::FrameBool /*hasTargetPosition*/,
                                          SimKit::FixedVector3 /*targetPosition*/, EntityHandle /*targetSquadEntity*/) {
    if (Army* army = FindArmy(frame, playerIndex); army != nullptr) army->IsLastAppliedCardSpell = false;
}

}  // namespace Halvrek::Systems
