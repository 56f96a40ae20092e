#pragma once
// The command script of `halvrek battle`: one command per line,
//
//     <tick> <player> <command> [arguments]       # comment
//
// checked whole before the battle runs; the first bad line is an error naming its line number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::App {

struct ScriptLine {
    int32_t Line = 0;    // 1-based line number in the script
    int32_t Tick = 0;    // frame number the command is meant to run in
    int32_t Player = 0;  // 0 or 1
    std::string Text;    // the command and its arguments, for the log
    // Either a command or (for "deck") new start data of the player.
    std::shared_ptr<SimKit::SimulationCommand> Command;
    std::optional<std::string> Deck;
};

struct Script {
    std::vector<ScriptLine> Lines;  // in tick order (stable for equal ticks)
    [[nodiscard]] int32_t LastTick() const { return Lines.empty() ? 0 : Lines.back().Tick; }
};

class BattleScript {
public:
    static constexpr int32_t Players = 2;
    static constexpr int32_t MaxTick = 1'000'000;
    static constexpr size_t MaxLineLength = 4096;
    static constexpr size_t MaxScriptBytes = size_t{256} << 20;

    // The script, or nullopt with "line N: reason" in error.
    [[nodiscard]] static std::optional<Script> Parse(std::string_view text, std::string& error);
    // The script of a file; a file that cannot be read is an error too.
    [[nodiscard]] static std::optional<Script> Load(const std::string& path, std::string& error);

    // The script the program plays without one: both clients get ready, each side asks for the cards of
    // its hand slots 0, 1 and 2 in turn, played at its spawn point, and the squads fight until the mode's
    // rules end the battle. Only two of each side's three requests take effect: the hand and the mana
    // decide whether the slot holds a card the army can play at that tick, and the rest is refused.
    static constexpr std::string_view DefaultText =
        "# Both clients report ready; each side asks for three cards, of which two take effect (the hand\n"
        "# and the mana decide, the rest is refused); the squads seek each other out.\n"
        "1 0 ready\n"
        "1 1 ready\n"
        "50 0 card 0\n"
        "50 1 card 0\n"
        "60 1 emoji hello\n"
        "110 0 card 1\n"
        "110 1 card 1\n"
        "170 0 card 2\n"
        "170 1 card 2\n"
        "# A last line late enough for the battle to end by itself first.\n"
        "4000 0 emoji gg\n";
};

}  // namespace Halvrek::App
