#pragma once
// The 12 player commands in their fixed order: the order in which every participant registers them
// (after the kit's own) and in which CommandSystem tests a command's type.
#include <cstdint>
#include <tuple>

#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ChangeBotToPlayerCommand.h"
#include "sim/rules/battle/commands/ChangePlayerToBotCommand.h"
#include "sim/rules/battle/commands/CheatEndBattleCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/battle/commands/ConcedeCommand.h"
#include "sim/rules/battle/commands/DisableBotControlsPlayerCommand.h"
#include "sim/rules/battle/commands/SendEmojiCommand.h"
#include "sim/rules/battle/commands/SetBattleSpeedCommand.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "sim/rules/battle/commands/TapTutorialStepCommand.h"

// Development builds (-DHALVREK_DEVELOPMENT_BUILD=1) let the cheat and swap commands act in a battle
// of one player; every other build keeps their registration slots and ignores them.
#ifndef HALVREK_DEVELOPMENT_BUILD
#define HALVREK_DEVELOPMENT_BUILD 0
#endif

namespace Halvrek::Commands {

using PlayerCommandTypes =
    std::tuple<ApplyCardCommand, SetSquadOrderCommand, ChangePlayerToBotCommand, ChangeBotToPlayerCommand,
               TapTutorialStepCommand, ClientReadyCommand, CheatEndBattleCommand, ConcedeCommand,
               SendEmojiCommand, ActivateArmyBotControlCommand, SetBattleSpeedCommand,
               DisableBotControlsPlayerCommand>;

inline constexpr int32_t PlayerCommandCount = static_cast<int32_t>(std::tuple_size_v<PlayerCommandTypes>);
static_assert(PlayerCommandCount == 12);

inline constexpr bool DevelopmentBuild = HALVREK_DEVELOPMENT_BUILD != 0;

class PlayerCommands {
public:
    // Whether the development commands act on this frame: a development build and fewer than two
    // players (a cheat must never decide a battle between people).
    [[nodiscard]] static bool DevelopmentCommandsAllowed(const SimKit::Frame& frame,
                                                         bool developmentBuild = DevelopmentBuild) {
        return developmentBuild && frame.PlayerCount() < 2;
    }
    // The entity the handle names, or none when it names no live entity of this frame.
    [[nodiscard]] static SimKit::EntityHandle LiveOrNone(const SimKit::Frame& frame,
                                                         SimKit::EntityHandle entity) {
        return frame.Exists(entity) ? entity : SimKit::EntityHandle::None;
    }
    // Runs the command as its type, testing the types in their fixed order; false for a command of
    // another type.
    static bool Execute(const SimKit::SimulationCommand& command, SimKit::Frame& frame, int32_t sender);
};

}  // namespace Halvrek::Commands
