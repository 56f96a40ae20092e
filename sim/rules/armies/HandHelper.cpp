/*
 * Decides which slots of an army's card list can be played, takes a card out of them for its mana
 * cost, and carries out its effect through signals. Playing has two steps: TryPickUpCard does the
 * checks and changes the army, then ApplyCard acts on the resulting HandCard without checking mana
 * or visibility again. ShuffleSlots works on the same list and sets its order.
 */
#include "sim/rules/armies/HandHelper.h"

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/common/FrameListExtensions.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByApply.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;

VisibleArmySlots HandHelper::GetVisibleArmySlots(SimKit::Frame& frame, const Army& army) {
    const BattleSettings::HandSettings& hand = GetBattleSettings(frame).Container.Hand;
    int32_t places = hand.NumberDisplayedSlots;
    VisibleArmySlots visible;
    for (const ArmySlot& slot : frame.ResolveList(army.Slots())) {
        // A further copy of a visible card takes no place, so the loop runs on after the places
        // are used up. With 2 places and grouping, the list A, B, A, C shows A, B and the second
        // A, but not C; without grouping it shows just A and B.
        const bool grouped = hand.GroupCards && visible.ContainsCard(slot.Card);
        if (places > 0 || grouped) visible.Add(slot.ID, slot);
        if (!grouped) --places;
    }
    return visible;
}

bool HandHelper::TryPickUpCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotId, HandSystemType type,
                               HandCard& handCard) {
    handCard = HandCard{};
    SimKit::EntityHandle entity;
    Army army;
    if (!ArmyHelper::TryGetArmy(frame, playerIndex, entity, army)) return false;
    SimKit::FrameList<ArmySlot> slots = frame.ResolveList(army.Slots());
    if (slots.Count() == 0) return false;
    const VisibleArmySlots visible = GetVisibleArmySlots(frame, army);
    int32_t index = -1;
    for (int32_t i = 0; i < slots.Count(); ++i) {
        if (slots.Get(i).ID == slotId) {
            index = i;
            break;
        }
    }
    // The index comes from the whole list, so a slot behind the visible front is found but still
    // refused here.
    if (index < 0 || !visible.ContainsKey(slotId)) return false;
    const ArmySlot slot = slots.Get(index);
    const CardSettings* card = frame.FindAsset<CardSettings>(slot.Card.Id);
    // The last check before anything changes. Mana equal to the cost is enough and leaves zero.
    if (card == nullptr || army.Mana < FixedPoint::FromInt(card->Mana)) return false;

    handCard.CardGrade = slot.CardGrade;
    // The hand card gets its own copy of the perk list, because in an Endless hand the slot
    // returns to the army with its list.
    handCard.PerkGrades(Common::FrameListExtensions::Copy(slot.PerkGrades(), frame));
    handCard.Card = slot.Card;
    slots.RemoveAt(index);
    if (type == HandSystemType::Endless) slots.Add(slot);
    army.Mana = army.Mana - FixedPoint::FromInt(card->Mana);
    // The slot list was edited through the frame, but the mana was reduced in a local copy and
    // would stay unpaid without this write.
    frame.Set(entity, army);
    return true;
}

void HandHelper::ApplyCard(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FrameBool hasTargetPosition,
                           SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) {
    const CardSettings* card = frame.FindAsset<CardSettings>(handCard.Card.Id);
    if (card == nullptr) return;
    if (card->IsSquad()) {
        frame.Signals().Raise(&ISignalSpawnSquadFromHand::SpawnSquadFromHand, playerIndex, handCard, hasTargetPosition,
                              targetPosition, targetSquadEntity);
    } else if (card->CardType == CardType::Spell) {
        frame.Signals().Raise(&ISignalApplySpell::ApplySpell, playerIndex, handCard, targetPosition);
    }
    // Reached by every card whose settings were found, even one that is neither squad nor spell,
    // and after the spawn or spell signal has been raised.
    frame.Signals().Raise(&ISignalOnCardApplied::OnCardApplied, playerIndex, card->Code);
    frame.Signals().Raise(&ISignalReportCardEfficiencyByApply::ReportCardEfficiencyByApply, playerIndex, handCard.Card);
    frame.Events().Raise<EventOnApplyCard>(card->Code, playerIndex);
}

void HandHelper::ShuffleSlots(SimKit::Frame& frame, Army& army) {
    SimKit::FrameList<ArmySlot> old = frame.ResolveList(army.Slots());
    SimKit::FrameList<ArmySlot> shuffled = frame.AllocateList<ArmySlot>(old.Count());
    SimKit::FrameRandom& rng = Globals(frame).RngSession;
    while (old.Count() > 0) {
        // Each draw picks among the slots still left: from A, B, C the draws 1, 1, 0 give B, C, A.
        // The generator is shared session state in the frame, so changing the number of draws
        // would shift later results drawn from it.
        const int32_t i = rng.Next(0, old.Count());
        shuffled.Add(old.Get(i));
        old.RemoveAt(i);
    }
    army.Slots(shuffled.Ptr());
}

}  // namespace Halvrek::Systems
