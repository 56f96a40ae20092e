/*
 * Plays the card position chosen earlier, once there is one and the army has the mana for it. Each
 * attempt ends the choice, played or not, and moves a counter that later decides the force flag:
 * down on success, up on failure. Squads and spells go to their own appliers, which find the slot
 * and target. Success means the signal was raised; what its handlers did is not reported back.
 */
#include "sim/ai/BotArmyApplyCard.h"

#include <algorithm>

#include "sim/ai/BotSpellApplier.h"
#include "sim/ai/BotSquadApplier.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

void BotArmyApplyCard::Update(Frame& frame, EntityHandle entity, const Army& army, BotArmy& botArmy) {
    if (botArmy.NextApplyCardSlotNumber < 0) return;
    const VisibleArmySlots visible = HandHelper::GetVisibleArmySlots(frame, army);
    const CardSettings* card = nullptr;
    // A position past the visible cards leaves card null; the attempt then fails, counts as a
    // cancellation and clears the choice.
    if (botArmy.NextApplyCardSlotNumber < visible.Count()) {
        card = frame.FindAsset<CardSettings>(visible.Entries()[static_cast<size_t>(botArmy.NextApplyCardSlotNumber)].second.Card.Id);
    }
    // Waits for the mana, keeping the choice.
    if (card != nullptr && army.Mana < FixedPoint::FromInt(card->Mana)) return;
    const int32_t level = botArmy.Level;
    // Read before the counter changes, so it reflects the earlier attempts only. Only the spell
    // path uses it.
    const bool force = IsForceApply(frame, botArmy, level);
    const Team* team = frame.TryGetPointer<Team>(entity);
    const bool applied = TryApplyCard(frame, team != nullptr ? team->ID : 0, card, level, force);
    // The signal's handlers may have moved components: look the bot army up again.
    BotArmy* current = frame.TryGetPointer<BotArmy>(entity);
    if (current == nullptr) return;
    UpdateNumberOfApplyCardCancellation(frame, *current, applied);
    current->NextApplyCardSlotNumber = -1;
    // The component may no longer be the object the caller passed, so the result is copied back to
    // it.
    botArmy = *current;
}

bool BotArmyApplyCard::IsForceApply(Frame& frame, const BotArmy& botArmy, int32_t level) {
    int32_t max = 0;
    if (const auto* bot = frame.FindAsset<BotBattleSettings>(GetRuntimeConfig(frame).BotBattleSettings)) {
        if (const auto* difficulty = bot->GetDifficulty(level)) max = difficulty->MaxNumberOfApplyCardCancellation;
    }
    // A configured 5 acts as 2. Without settings the limit is 0, and as the counter is kept at 0
    // or more, the attempt is then forced.
    return botArmy.NumberOfApplyCardCancellation >= std::clamp(max, 0, MaxCancellations);
}

bool BotArmyApplyCard::TryApplyCard(Frame& frame, int32_t allyTeamId, const CardSettings* card, int32_t level, bool isForceApply) {
    if (card == nullptr) return false;
    int32_t slotId = -1;
    bool hasTargetPosition = false;
    FixedVector3 targetPosition;
    EntityHandle targetEntity;
    if (const auto* squad = dynamic_cast<const SquadCardSettings*>(card)) {
        // slotId is filled in by the applier; it is not the visible position that Update looked
        // the card up with.
        if (BotSquadApplier::CanApply(frame, allyTeamId, *squad, level, slotId, hasTargetPosition, targetPosition, targetEntity)) {
            ApplyCard(frame, allyTeamId, slotId, hasTargetPosition, targetPosition, targetEntity);
            return true;
        }
    }
    if (const auto* spell = dynamic_cast<const BaseSpellCardSettings*>(card)) {
        if (BotSpellApplier::CanApply(frame, allyTeamId, *spell, level, isForceApply, slotId, hasTargetPosition, targetPosition,
                                      targetEntity)) {
            ApplyCard(frame, allyTeamId, slotId, hasTargetPosition, targetPosition, targetEntity);
            return true;
        }
    }
    // Commander, tower and portal cards are never played by the computer.
    return false;
}

void BotArmyApplyCard::UpdateNumberOfApplyCardCancellation(Frame& /*frame*/, BotArmy& botArmy, bool applied) {
    // The range is 0 to 2: a failure at 2 stays at 2, a success there gives 1.
    botArmy.NumberOfApplyCardCancellation =
        std::clamp(botArmy.NumberOfApplyCardCancellation + (applied ? -1 : 1), 0, MaxCancellations);
}

void BotArmyApplyCard::ResetNextApplyCardSlotId(Frame& /*frame*/, BotArmy& botArmy) { botArmy.NextApplyCardSlotNumber = -1; }

void BotArmyApplyCard::ApplyCard(Frame& frame, int32_t teamId, int32_t slotId, bool hasTargetPosition, FixedVector3 targetPosition,
                                 EntityHandle targetEntity) {
    frame.Signals().Raise(&ISignalApplyCard::ApplyCard, teamId, slotId, SimKit::FrameBool(hasTargetPosition), targetPosition,
                          targetEntity);
}

}  // namespace Halvrek::Systems
