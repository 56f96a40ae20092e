#include "sim/rules/armies/ArmyDefeatSystem.h"

#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The player's army: the first entity with Army and Team on the player's team.
Army* FindArmy(Frame& frame, int32_t playerIndex) {
    for (auto& f : frame.Filter<Army, Team>()) {
        if (f.Get<Team>()->ID == playerIndex) return f.Get<Army>();
    }
    return nullptr;
}

}  // namespace

int32_t ArmyDefeatSystem::CountCombatTroops(Frame& frame, int32_t teamId) {
    int32_t count = 0;
    for (auto& f : frame.Filter<Troop, Team>()) {
        if (f.Get<Team>()->ID == teamId && f.Get<Troop>()->IsCombat) ++count;
    }
    return count;
}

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
    if (CountCombatTroops(frame, playerIndex) != 0) return;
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
