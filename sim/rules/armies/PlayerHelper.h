#pragma once
// Stateless set-up of a player's army slots from a deck: every copy of a deck slot becomes one army
// slot with its own id, given in deck order from 0 without gaps.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameList.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/ArmySlotContainer.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Systems {

class BotBattleSettings;
class MetaSettings;

class PlayerHelper {
public:
    // The slots of the player's own deck (its RuntimePlayer of this tick); an empty list when the
    // player has sent no start data.
    [[nodiscard]] static ArmySlotContainer AllocatePlayerArmySlots(SimKit::Frame& frame, int32_t playerIndex);
    [[nodiscard]] static ArmySlotContainer AllocateArmySlots(SimKit::Frame& frame, const std::vector<DeckSlot>& deckSlots);
    [[nodiscard]] static ArmySlotContainer AllocateArmySlots(SimKit::Frame& frame, const std::vector<ArmySlot>& slots);
    // The player's deck as an ordinary list (no start data: empty).
    [[nodiscard]] static std::vector<ArmySlot> GetDeck(SimKit::Frame& frame, int32_t playerIndex);

    // Appends the copies of one deck slot, numbered on from the last slot of the list.
    static void AddSlot(SimKit::Frame& frame, std::string_view code, int32_t grade, int32_t amount,
                        const std::vector<int32_t>& perkGrades, SimKit::FrameList<ArmySlot>& slots);
    static void AddSlot(SimKit::Frame& frame, std::string_view code, int32_t grade, int32_t amount,
                        const std::vector<int32_t>& perkGrades, std::vector<ArmySlot>& slots);
    [[nodiscard]] static std::vector<ArmySlot> CreateSlotCopies(SimKit::Frame& frame, std::string_view code, int32_t grade,
                                                                int32_t amount, const std::vector<int32_t>& perkGrades,
                                                                int32_t firstId);
    // False when the battle's cards name no card of that code; each slot gets its own perk list.
    static bool TryCreateSlot(SimKit::Frame& frame, int32_t slotId, std::string_view code, int32_t grade,
                              const std::vector<int32_t>& perkGrades, ArmySlot& slot);

    // The player's level index; false and 0 without start data.
    static bool TryGetLevelIndex(SimKit::Frame& frame, int32_t playerIndex, int32_t& levelIndex);
    // The computer opponent's level index from player 0's start data (0 without it) and the bot
    // battle settings of the configuration.
    [[nodiscard]] static int32_t GetBotLevelIndex(SimKit::Frame& frame);
    // clamp(player level index + the bot level's PlayerLevelDelta, 0, MaxPlayerLevelIndex); no delta
    // without bot settings or a difficulty entry, no upper bound without meta settings.
    [[nodiscard]] static int32_t GetBotLevelIndex(int32_t playerLevelIndex, int32_t botLevel, const MetaSettings* metaSettings,
                                                  const BotBattleSettings* botBattleSettings);
};

}  // namespace Halvrek::Systems
