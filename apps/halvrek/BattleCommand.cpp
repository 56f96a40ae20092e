#include "BattleCommand.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "BattleRunner.h"
#include "BattleScript.h"
#include "EventText.h"

namespace Halvrek::App {

int BattleCommand(int argc, char** argv) {
    using Halvrek::App::BattleScript;
    Halvrek::App::RunOptions options;
    std::optional<std::string> path;
    bool vsComputer = false;
    bool tutorial = false;
    bool modeGiven = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--checksums") {
            options.PrintChecksums = true;
        } else if (arg == "--dump-at" && i + 1 < argc) {
            const std::string_view tick = argv[++i];
            const auto [end, ec] = std::from_chars(tick.data(), tick.data() + tick.size(), options.DumpAtTick);
            if (ec != std::errc{} || end != tick.data() + tick.size() || options.DumpAtTick < 0) {
                std::cerr << "halvrek battle: --dump-at needs a tick number (try --help)\n";
                return 2;
            }
        } else if (arg == "--vs-computer") {
            vsComputer = true;
            options.Against = Halvrek::App::RunOptions::Opponent::Computer;
        } else if (arg == "--tutorial") {
            tutorial = true;
            options.Against = Halvrek::App::RunOptions::Opponent::Tutorial;
        } else if (arg == "--mode" && i + 1 < argc) {
            const std::string_view mode = argv[++i];
            int32_t value = -1;
            const auto [end, ec] = std::from_chars(mode.data(), mode.data() + mode.size(), value);
            if (ec != std::errc{} || end != mode.data() + mode.size() || value < 0 || value > 5) {
                std::cerr << "halvrek battle: --mode needs a battle mode from 0 to 5 (try --help)\n";
                return 2;
            }
            options.Mode = static_cast<Halvrek::Systems::BattleMode>(value);
            modeGiven = true;
        } else if (arg.starts_with("--") || path) {
            std::cerr << "halvrek battle: unexpected argument '" << Halvrek::App::Printable(arg) << "' (try --help)\n";
            return 2;
        } else {
            path = std::string(arg);
        }
    }
    if (tutorial && vsComputer) {
        std::cerr << "halvrek battle: --tutorial and --vs-computer exclude each other: the tutorial has its own opponent (try --help)\n";
        return 2;
    }
    if (tutorial && modeGiven) {
        std::cerr << "halvrek battle: the tutorial has its own battle mode: --mode does not go with --tutorial (try --help)\n";
        return 2;
    }
    std::string error;
    std::optional<Halvrek::App::Script> script;
    std::string name = "default script";
    if (path) {
        name = *path;
        script = BattleScript::Load(name, error);
    } else if (options.Against == Halvrek::App::RunOptions::Opponent::Player) {
        script = BattleScript::Parse(BattleScript::DefaultText, error);
    } else {
        // Against the computer without a script: player 0 gets ready; in the tutorial it answers every prompt.
        name = options.Against == Halvrek::App::RunOptions::Opponent::Tutorial ? "tutorial answers" : "ready only";
        script = BattleScript::Parse("1 0 ready\n", error);
        options.AnswerTutorial = options.Against == Halvrek::App::RunOptions::Opponent::Tutorial;
    }
    if (!script) {
        std::cerr << "halvrek battle: " << error << "\n";
        return 2;
    }
    return Halvrek::App::BattleRunner::Run(*script, Halvrek::App::Printable(name), std::cout, std::cerr, options);
}

}  // namespace Halvrek::App
