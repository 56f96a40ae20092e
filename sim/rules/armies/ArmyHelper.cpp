/*
 * Answers questions about a player's army, its cards and its units on the map by scanning the
 * frame's components. Most card queries take the same path: TryGetArmy finds the army by team, its
 * slot list is resolved, and each slot's card id is looked up as settings. Armies are handed out
 * as copies, so a caller that wants to change one must fetch the component through the returned
 * entity. The two win point functions belong together, the first giving the coefficient that the
 * second expects.
 */
#include "sim/rules/armies/ArmyHelper.h"

#include "sim/rules/common/FPExtension.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;

namespace {

const CardSettings* CardOf(SimKit::Frame& frame, const ArmySlot& slot) {
    return frame.FindAsset<CardSettings>(slot.Card.Id);
}

// 1.1 to the power of the grade itself: only the proportions between cards matter here.
FixedPoint WinPointsGradeFactor(int32_t grade) { return Common::FPExtension::PowInt(GradeHelper::GradeFactor, grade); }

}  // namespace

// The first army on the player's team wins. On failure both outputs are reset, so no stale entity
// or army from an earlier call is left in them.
bool ArmyHelper::TryGetArmy(SimKit::Frame& frame, int32_t playerIndex, SimKit::EntityHandle& entity, Army& army) {
    for (auto& f : frame.Filter<Army, Team>()) {
        if (f.Get<Team>()->ID != playerIndex) continue;
        entity = f.Entity;
        army = *f.Get<Army>();
        return true;
    }
    entity = {};
    army = Army{};
    return false;
}

// Succeeds only with armies for both team 0 and team 1. When one is missing the other is still
// filled in, so check the result before using either.
bool ArmyHelper::TryGetArmyComponents(SimKit::Frame& frame, Army& army0, Army& army1) {
    bool found0 = false;
    bool found1 = false;
    army0 = Army{};
    army1 = Army{};
    for (auto& f : frame.Filter<Army, Team>()) {
        const int32_t id = f.Get<Team>()->ID;
        if (id == 0) {
            army0 = *f.Get<Army>();
            found0 = true;
        } else if (id == 1) {
            army1 = *f.Get<Army>();
            found1 = true;
        }
    }
    return found0 && found1;
}

bool ArmyHelper::TryGetBotArmy(SimKit::Frame& frame, SimKit::EntityHandle& entity) {
    Army army;
    // The bot is taken to be player 1.
    return TryGetArmy(frame, 1, entity, army);
}

bool ArmyHelper::CanApplyCard(SimKit::Frame& frame, int32_t playerIndex, std::string_view code) {
    SimKit::EntityHandle entity;
    Army army;
    if (!TryGetArmy(frame, playerIndex, entity, army)) return false;
    for (const ArmySlot& slot : frame.ResolveList(army.Slots())) {
        const CardSettings* card = CardOf(frame, slot);
        // The first slot with this code decides. The cost may equal the mana exactly: a card of 3
        // is playable at 3 but not at 2.9.
        if (card != nullptr && card->Code == code) return FixedPoint::FromInt(card->Mana) <= army.Mana;
    }
    return false;
}

// True only if every slot's card is affordable on its own. With 4 mana, cards of 3 and 4 give
// true, since costs are not added up, while cards of 3 and 5 give false. An empty hand or a card
// without settings also gives false.
bool ArmyHelper::CanApplyAnyCard(SimKit::Frame& frame, int32_t playerIndex) {
    SimKit::EntityHandle entity;
    Army army;
    if (!TryGetArmy(frame, playerIndex, entity, army)) return false;
    SimKit::FrameList<ArmySlot> slots = frame.ResolveList(army.Slots());
    if (slots.Count() == 0) return false;
    for (const ArmySlot& slot : slots) {
        const CardSettings* card = CardOf(frame, slot);
        if (card == nullptr || FixedPoint::FromInt(card->Mana) > army.Mana) return false;
    }
    return true;
}

bool ArmyHelper::TryGetFirstSlotIDByCardCode(SimKit::Frame& frame, int32_t playerIndex, std::string_view code,
                                             int32_t& slotId) {
    slotId = -1;
    SimKit::EntityHandle entity;
    Army army;
    if (!TryGetArmy(frame, playerIndex, entity, army)) return false;
    for (const ArmySlot& slot : frame.ResolveList(army.Slots())) {
        const CardSettings* card = CardOf(frame, slot);
        if (card != nullptr && card->Code == code) {
            // This is the slot's own ID, not its position in the list.
            slotId = slot.ID;
            return true;
        }
    }
    return false;
}

bool ArmyHelper::TryGetRandomSlotID(SimKit::Frame& frame, int32_t playerIndex, int32_t& slotId, std::string& code) {
    slotId = -1;
    code.clear();
    SimKit::EntityHandle entity;
    Army army;
    if (!TryGetArmy(frame, playerIndex, entity, army)) return false;
    SimKit::FrameList<ArmySlot> slots = frame.ResolveList(army.Slots());
    if (slots.Count() == 0) return false;
    // Draws from the session's shared generator, so each call that gets here shifts the later
    // draws.
    const ArmySlot slot = slots.Get(Globals(frame).RngSession.Next(0, slots.Count()));
    slotId = slot.ID;
    // Without settings the call still succeeds, leaving the code empty.
    if (const CardSettings* card = CardOf(frame, slot)) code = card->Code;
    return true;
}

StatisticsProgress ArmyHelper::GetArmyCardsLeft(SimKit::Frame& frame, int32_t playerIndex) {
    SimKit::EntityHandle entity;
    Army army;
    if (!TryGetArmy(frame, playerIndex, entity, army)) return {};
    const int32_t slots = frame.ResolveList(army.Slots()).Count();
    // Squads on the map count as cards left: 3 slots and 2 squads out of 8 starting cards give 5
    // of 8.
    return StatisticsProgress(slots + GetTeamSquadsOnMap(frame, playerIndex), army.StartAmountCards);
}

int32_t ArmyHelper::GetTeamSquadsOnMap(SimKit::Frame& frame, int32_t playerIndex) {
    int32_t count = 0;
    for (auto& f : frame.Filter<Squad, Team>()) count += f.Get<Team>()->ID == playerIndex ? 1 : 0;
    return count;
}

int32_t ArmyHelper::GetTeamCombatTroopsOnMap(SimKit::Frame& frame, int32_t playerIndex) {
    int32_t count = 0;
    for (auto& f : frame.Filter<Troop, Team>()) {
        count += f.Get<Team>()->ID == playerIndex && f.Get<Troop>()->IsCombat ? 1 : 0;
    }
    return count;
}

// Scales card rewards so that the cards in the slots together are worth DeckWinPoints. With 100
// points and two grade 0 cards of 3 and 5 mana the sum is 8 and the coefficient 12.5, giving
// rewards of 37.5 and 62.5. The result depends on the slots held at the time of the call.
FixedPoint ArmyHelper::GetArmyCardWinPointsCoefficient(SimKit::Frame& frame, const Army& army) {
    FixedPoint sum;
    for (const ArmySlot& slot : frame.ResolveList(army.Slots())) {
        const CardSettings* card = CardOf(frame, slot);
        if (card == nullptr) continue;
        sum += FixedPoint::FromInt(card->Mana) * WinPointsGradeFactor(slot.CardGrade);
    }
    // Covers no slots, unknown cards and zero costs, which would otherwise divide by zero.
    if (sum <= FixedPoint::Zero) return FixedPoint::One;
    return GetBattleSettings(frame).Container.WinPoints.DeckWinPoints / sum;
}

FixedPoint ArmyHelper::CalculateCardWinPointsReward(FixedPoint mana, int32_t idGrade, FixedPoint armyCoefficient) {
    // Must use the same grade factor as the coefficient, or the rewards no longer add up to the
    // deck's total.
    return mana * armyCoefficient * WinPointsGradeFactor(idGrade);
}

}  // namespace Halvrek::Systems
