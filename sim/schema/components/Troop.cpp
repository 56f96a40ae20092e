/*
 * Switches a troop's berserk state: first the Team flag of the troop entity, then the Team flag
 * and damage factors of what fights for it. SetBerserk picks those entities by troop type, and
 * SetBerserkOn does the work on one of them. Missing components are passed over silently.
 */
#include "sim/schema/components/Troop.h"

#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

namespace {
// The card grade factor 1.1^(grade - 8), with 1.1 as raw 72089 (the rules' grade helper uses the same).
SimKit::FixedPoint GradeMultiplier(int32_t idGrade) {
    // Grade 8 gives exponent 0 and so factor 1; grade 10 gives 1.1 squared, about 1.21.
    return SimKit::FixedPoint::PowInt(SimKit::FixedPoint::FromRaw(72089), idGrade - 8);
}

void SetBerserkOn(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::FixedPoint ownFactor,
                  SimKit::FixedPoint preGradeMultiplier, SimKit::FixedPoint gradeMultiplier, bool isReapply,
                  bool status) {
    if (Team* team = frame.TryGetPointer<Team>(entity)) team->IsBerserk = status;
    UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    // The Team flag is already written at this point, so an entity without attacks still changes
    // side rules.
    if (attack == nullptr) return;
    if (status) {
        if (!isReapply) attack->RemoveDamageMultiplier(frame, ownFactor);
        attack->RemoveDamageMultiplier(frame, preGradeMultiplier);
        attack->AddDamageMultiplier(frame, gradeMultiplier);
    } else {
        // The caller has to pass the factor that switching on added; isReapply and
        // preGradeMultiplier play no part in this branch.
        attack->RemoveDamageMultiplier(frame, gradeMultiplier);
        attack->AddDamageMultiplier(frame, ownFactor);
    }
}
}  // namespace

void Troop::SetBerserk(SimKit::Frame& frame, SimKit::EntityHandle troopEntity,
                       SimKit::FixedPoint preGradeMultiplier, SimKit::FixedPoint gradeMultiplier,
                       bool isReapply, bool status) const {
    const Troop* troop = frame.TryGetPointer<Troop>(troopEntity);
    const SimKit::FixedPoint ownFactor = GradeMultiplier(troop != nullptr ? troop->IdGrade : 0);
    if (Team* team = frame.TryGetPointer<Team>(troopEntity)) team->IsBerserk = status;
    // Returning here also means that the factor computed for the fallback grade 0 never reaches a
    // damage list.
    if (troop == nullptr) return;  // no troop: no fighting entities
    if (troop->Type == TroopType::Group) {
        const Squad* squad = frame.TryGetPointer<Squad>(troopEntity);
        // For a Group the troop entity itself gets only the Team flag; its damage factors are not
        // touched.
        if (squad == nullptr) return;
        // Read by index, not through element pointers: adding to a damage list may move heap storage.
        SimKit::FrameList<SimKit::EntityHandle> units = frame.ResolveList(squad->UnitsPtr);
        const int32_t count = units.Count();
        for (int32_t i = 0; i < count; ++i) {
            SetBerserkOn(frame, units.Get(i), ownFactor, preGradeMultiplier, gradeMultiplier, isReapply,
                         status);
        }
    } else {
        SetBerserkOn(frame, troopEntity, ownFactor, preGradeMultiplier, gradeMultiplier, isReapply, status);
    }
}

}  // namespace Halvrek::Systems
