/*
 * Fills in the next card position when none is pending and leaves it alone until something sets it
 * back below 0. A cycle draws once whether to save mana, waits over as many updates as the target
 * takes, then picks a counter card or, failing that, a random one. Positions count within the
 * visible slots at that moment. Draws come from the frame's shared random generator, so an added
 * or skipped draw shifts the later ones.
 */
#include "sim/ai/BotArmySelectCard.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::Frame;

void BotArmySelectCard::Update(Frame& frame, SimKit::EntityHandle entity, const Army& army, BotArmy& botArmy) {
    if (botArmy.NextApplyCardSlotNumber >= 0) return;
    const VisibleArmySlots visible = HandHelper::GetVisibleArmySlots(frame, army);
    // Comes before the empty-hand test, so the draw is made even with nothing to choose from.
    TryRandomizeAccumulation(frame, botArmy);
    if (visible.Count() == 0 || IsAccumulateMana(army, botArmy)) return;
    int32_t n = GetCounterSlotNumber(frame, entity, visible);
    if (n < 0) n = GetRandomSlotNumber(frame, visible);
    botArmy.NextApplyCardSlotNumber = n;
    // Cleared only once a card is chosen, so the waiting updates keep the same draw.
    botArmy.IsAccumulationRandomized = SimKit::FrameBool(false);
}

void BotArmySelectCard::TryRandomizeAccumulation(Frame& frame, BotArmy& botArmy) {
    if (static_cast<bool>(botArmy.IsAccumulationRandomized)) return;
    const FixedPoint r = Globals(frame).RngSession.NextFixed();
    // The test is strict: with a probability of 0.3, a draw of 0.3 does not save.
    botArmy.IsAccumulateMana = SimKit::FrameBool(r < botArmy.ProbabilityAccumulateMana);
    botArmy.IsAccumulationRandomized = SimKit::FrameBool(true);
}

bool BotArmySelectCard::IsAccumulateMana(const Army& army, const BotArmy& botArmy) {
    return static_cast<bool>(botArmy.IsAccumulateMana) && army.Mana < botArmy.TargetAccumulationMana;
}

int32_t BotArmySelectCard::GetCounterSlotNumber(Frame& frame, SimKit::EntityHandle entity, const VisibleArmySlots& visibleSlots) {
    const BotArmy* botArmy = frame.TryGetPointer<BotArmy>(entity);
    const Team* team = frame.TryGetPointer<Team>(entity);
    const auto* cards = frame.FindAsset<BotCardsSettings>(GetRuntimeConfig(frame).BotCardsSettings);
    if (botArmy == nullptr || team == nullptr || cards == nullptr) return -1;
    const int32_t level = botArmy->Level;
    const std::vector<std::string> opponentCodes = SquadHelper::GetOpponentSceneSquadCodes(frame, team->ID);
    std::vector<int32_t> candidates;
    const auto& entries = visibleSlots.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto* card = frame.FindAsset<CardSettings>(entries[i].second.Card.Id);
        std::vector<std::string> counterCodes;
        // A missing card asset, or a card without counter data for this level, is passed over.
        if (card == nullptr || !cards->TryGetCounterCards(level, card->Code, counterCodes)) continue;
        const bool counters = std::any_of(opponentCodes.begin(), opponentCodes.end(), [&](const std::string& code) {
            return std::find(counterCodes.begin(), counterCodes.end(), code) != counterCodes.end();
        });
        if (counters) candidates.push_back(static_cast<int32_t>(i));
    }
    if (candidates.empty()) return -1;
    // A single candidate is returned without using a draw.
    if (candidates.size() == 1) return candidates[0];
    return candidates[static_cast<size_t>(Globals(frame).RngSession.Next(0, static_cast<int32_t>(candidates.size())))];
}

int32_t BotArmySelectCard::GetRandomSlotNumber(Frame& frame, const VisibleArmySlots& visibleSlots) {
    if (visibleSlots.Count() == 0) return -1;
    return Globals(frame).RngSession.Next(0, visibleSlots.Count());
}

}  // namespace Halvrek::Systems
