/*
 * Resolves a bot level to an action preset in two steps: the level selects a difficulty entry,
 * then that entry selects one of its preset references. The second step uses either the fixed
 * index or one draw from the session random source in the frame's globals.
 */
#include "sim/rules/settings/BotMapSettings.h"

#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/BotLevelTable.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

// With levels 1, 3 and 5, asking for 4 gives the entry of level 1: the fallback takes the smallest
// absolute level, not the closest one.
const BotMapSettings::DifficultySettings* BotMapSettings::GetDifficulty(int32_t level) const {
    return BotLevelTable::Find(Difficulties, level,
                               [](const DifficultySettings& d) { return d == DifficultySettings{}; });
}

const BotActionsPreset* BotMapSettings::GetActionsPreset(SimKit::Frame& frame, int32_t level, bool& isInitByRandom,
                                                         int32_t& idPreset) const {
    // Set here as well because without a difficulty the call below never runs, and the caller
    // would keep stale outputs.
    isInitByRandom = false;
    idPreset = -1;
    const DifficultySettings* difficulty = GetDifficulty(level);
    return difficulty != nullptr ? difficulty->GetRandomActionsPreset(frame, isInitByRandom, idPreset) : nullptr;
}

const BotActionsPreset* BotMapSettings::DifficultySettings::GetRandomActionsPreset(SimKit::Frame& frame,
                                                                                   bool& isInitByRandom,
                                                                                   int32_t& idPreset) const {
    isInitByRandom = false;
    idPreset = -1;
    const auto count = static_cast<int32_t>(ActionsPresets.size());
    if (count == 0) return nullptr;
    // With three presets, 2 takes the last one, while 3 or -1 leads to a draw.
    if (UseIdPreset >= 0 && UseIdPreset < count) {
        idPreset = UseIdPreset;
    } else {
        // Advances RngSession, so only this branch changes the draws that follow it; the result
        // indexes ActionsPresets directly.
        idPreset = Globals(frame).RngSession.Next(0, count);
        isInitByRandom = true;
    }
    return frame.FindAsset<BotActionsPreset>(ActionsPresets[static_cast<size_t>(idPreset)].Id);
}

}  // namespace Halvrek::Systems
