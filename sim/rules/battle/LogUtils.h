#pragma once
// The one-line description of both decks that the battle logs when it starts:
// "<computer>|<army 0's start slots>|<army 1's start slots>".
#include <string>
#include <string_view>

#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"

namespace Halvrek::Systems {

class LogUtils {
public:
    // Raises EventLogDecksSetup when both armies exist.
    static void LogDecksSetup(SimKit::Frame& frame);
    // "{Level},{IdPreset}" of the computer-controlled army, "-" without one.
    [[nodiscard]] static std::string GetBotArmySettings(SimKit::Frame& frame);
    // "-" for no start slots; else each card code's abbreviation with its number of slots, in order of
    // first appearance, joined by "," (two slots of ab-cd and one of ef: "abcd2,ef1").
    [[nodiscard]] static std::string GetArmyStartSlotsLog(SimKit::Frame& frame, const Army& army);
    // The first two characters of every "-"-separated part of the code (a shorter part whole), joined.
    [[nodiscard]] static std::string AbbreviateCode(std::string_view code);
};

}  // namespace Halvrek::Systems
