/*
 * Answers a squad's death with a spawn request: it looks up the stored code in the battle's card
 * group, builds a hand card from the dead squad's progress and raises the spawn signal for the
 * same player. The dead squad's components must still be readable when the signal arrives.
 */
#include "sim/combat/perks/MatryoshkaPerkSystem.h"

#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/HandCard.h"
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadAtPoint.h"

namespace Halvrek::Systems {

void MatryoshkaPerkSystem::OnSquadDead(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) {
    const Matryoshka* perk = frame.TryGetPointer<Matryoshka>(squadEntity);
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squadEntity);
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    const Troop* troop = frame.TryGetPointer<Troop>(squadEntity);
    // One missing component cancels the whole spawn, because each one supplies a part of the
    // request.
    if (perk == nullptr || squad == nullptr || motor == nullptr || team == nullptr || troop == nullptr) return;
    const auto* group = frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards);
    const SquadCardSettings* card = nullptr;
    // A code that the group does not know ends here, before anything is allocated or raised.
    if (group == nullptr || !group->TryGetSquadCardSpec(frame, perk->SquadCode.ToString(), card)) return;
    HandCard handCard;
    handCard.Card = AssetRefCardSettings{card->Id};
    handCard.CardGrade = troop->IdGrade;
    // The card gets its own copy of the list, so it does not depend on the dead squad's list.
    handCard.PerkGrades(frame.CopyList<int32_t>(squad->PerkGrades()).Ptr());
    // Copied out first: the spawn adds entities and may move what the pointers above show.
    const int32_t playerIndex = team->ID;
    const SimKit::FixedVector3 position = troop->Position;
    const SimKit::FixedQuaternion rotation = motor->LastFrameRotation;
    frame.Signals().Raise(&ISignalSpawnSquadAtPoint::SpawnSquadAtPoint, playerIndex, handCard, position, rotation);
}

}  // namespace Halvrek::Systems
