/*
 * Turns the command line into RunOptions and a parsed Script, hands both to BattleRunner::Run and
 * returns its exit code. The options are declared first and parsed together; only then are they
 * checked against each other, since a conflict shows only once every flag is known. The script
 * comes from the given path, from the default text for two players, or from a single ready line
 * against the computer. Bad input returns 2 before the runner is called.
 */
#include "BattleCommand.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "BattleRunner.h"
#include "CommandLine.h"
#include "BattleScript.h"
#include "EventText.h"

namespace Halvrek::App {

int BattleCommand(int argc, char** argv) {
    using Halvrek::App::BattleScript;
    Halvrek::App::RunOptions options;
    CLI::App app{"Runs a local battle of two players, one simulation participant per player linked in-process, on the "
                 "built-in content, from a command script. Without a script both get ready and each side plays three "
                 "troop cards until the mode's rules end the battle.",
                 "halvrek battle"};
    std::string scriptPath;
    int32_t mode = 1;
    bool vsComputer = false, tutorial = false;
    app.add_flag("--checksums", options.PrintChecksums, "print the verified checksum of every 15th tick");
    app.add_option("--dump-at", options.DumpAtTick, "print the verified frame of that tick as text")
        ->type_name("<tick>")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--vs-computer", vsComputer,
                                  "player 0 against the computer (the script has player 0 only; without a script player 0 "
                                  "gets ready and leaves the battle to the computer)");
    auto* modeOption = app.add_option("--mode", mode,
                                      "the battle mode, of two players or against the computer: 0 flag capture, 1 win points "
                                      "(the default), 2 flag points, 3 endless deck, 4 king of the hill, 5 auto-battle")
                           ->type_name("<0-5>")
                           ->check(CLI::Range(0, 5));
    auto* battlesOption = app.add_option("--battles", options.Battles,
                                         "against the computer: the player's battles so far; the computer plays the "
                                         "content's fixed deck for the mode and that count, as the client picks it")
                              ->type_name("<n>")
                              ->check(CLI::NonNegativeNumber);
    app.add_flag("--tutorial", tutorial,
                                      "the built-in tutorial against the computer (without a script player 0 answers every "
                                      "prompt); it has its own mode and opponent");
    app.add_option("script", scriptPath, "the command script: <tick> <player> <command> [arguments] a line (see the README)")
        ->type_name("<script>");
    app.footer(
        "Script commands: ready | concede | tap | emoji [code] | speed <1|2|3> | autobattle <on|off> |\n"
        "  card <slot> [<x> <y> <z> [<squad index:version>]] |\n"
        "  order <squad index:version> <empty|cancel|defense|movement|attack> <x> <y> <z> [<target index:version>] |\n"
        "  deck <deck text> | stop-bot-control | cheat-end <0|1|2> | to-bot <player> | to-player <player>\n"
        "Exit codes: 0 the battle ended and both participants agree, 1 it did not end or they disagree, 2 bad input.");
    // A negative code means the arguments were read and the command goes on; zero or more is the
    // exit code to return at once.
    if (const int code = ParseCommandLine(app, argc, argv, 2); code >= 0) return code;
    if (tutorial && vsComputer)
        return UsageError(app, "--tutorial and --vs-computer exclude each other: the tutorial has its own opponent");
    // The count tells whether the option was typed at all. The value could not: mode starts at 1,
    // so it looks the same with "--mode 1" and with no option.
    if (tutorial && modeOption->count() > 0)
        return UsageError(app, "the tutorial has its own battle mode: --mode does not go with --tutorial");
    if (battlesOption->count() > 0 && !vsComputer)
        return UsageError(app, "--battles picks the computer's deck: it goes with --vs-computer");
    if (vsComputer) options.Against = Halvrek::App::RunOptions::Opponent::Computer;
    if (tutorial) options.Against = Halvrek::App::RunOptions::Opponent::Tutorial;
    // The range check on the option holds mode to 0 through 5 before this cast. In the tutorial it
    // stays at 1, and the runner then takes the tutorial's own configuration instead of this
    // value.
    options.Mode = static_cast<Halvrek::Systems::BattleMode>(mode);
    std::optional<std::string> path;
    if (!scriptPath.empty()) path = scriptPath;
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
        // One line in the script's own grammar: tick 1, player 0, command "ready". Going through
        // Parse gives the runner the same kind of Script as a file would.
        script = BattleScript::Parse("1 0 ready\n", error);
        // Set only when no script was given, so a tutorial played from a file gets its answers
        // from the file alone.
        options.AnswerTutorial = options.Against == Halvrek::App::RunOptions::Opponent::Tutorial;
    }
    if (!script) {
        std::cerr << "halvrek battle: " << error << "\n";
        return 2;
    }
    // The name may be a path typed by the user and is echoed by the run, so it goes through
    // Printable first.
    return Halvrek::App::BattleRunner::Run(*script, Halvrek::App::Printable(name), std::cout, std::cerr, options);
}

}  // namespace Halvrek::App
