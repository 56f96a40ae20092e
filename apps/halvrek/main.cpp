// halvrek: the game client's command-line front end.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "BattleRunner.h"
#include "BattleScript.h"

namespace {

void PrintHelp() {
    std::puts(
        "halvrek - client of a real-time strategy card game (headless)\n"
        "\n"
        "usage: halvrek <command> [arguments]\n"
        "\n"
        "commands:\n"
        "  battle [script]   run a local battle of two players from a command script\n"
        "                    (without a script: both get ready, player 0 concedes)\n"
        "  --help            show this text\n"
        "  --version         show the version\n"
        "\n"
        "script lines: <tick> <player> <command> [arguments]   # comment\n"
        "  ready | concede | tap | emoji [code] | speed <1|2|3> | autobattle <on|off>\n"
        "  card <slot> [<x> <y> <z> [<squad index:version>]]\n"
        "  order <squad index:version> <empty|cancel|defense|movement|attack> <x> <y> <z> [<target "
        "index:version>]\n"
        "  deck <deck text> | stop-bot-control | cheat-end <0|1|2> | to-bot <player> | to-player <player>\n"
        "\n"
        "exit codes: 0 the battle ended, 1 it did not end or the participants disagree, 2 bad input");
}

int Battle(int argc, char** argv) {
    using Halvrek::App::BattleScript;
    if (argc > 3) {
        std::cerr << "halvrek battle: expected at most one script file (try --help)\n";
        return 2;
    }
    std::string error;
    std::optional<Halvrek::App::Script> script;
    std::string name = "default script";
    if (argc == 3) {
        name = argv[2];
        script = BattleScript::Load(name, error);
    } else {
        script = BattleScript::Parse(BattleScript::DefaultText, error);
    }
    if (!script) {
        std::cerr << "halvrek battle: " << error << "\n";
        return 2;
    }
    return Halvrek::App::BattleRunner::Run(*script, name, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view cmd = argc > 1 ? argv[1] : "--help";
    if (cmd == "--help" || cmd == "-h") {
        PrintHelp();
        return 0;
    }
    if (cmd == "--version") {
        std::printf("halvrek %s\n", HALVREK_VERSION);
        return 0;
    }
    if (cmd == "battle") return Battle(argc, argv);
    std::fprintf(stderr, "halvrek: unknown command '%.*s' (try --help)\n", static_cast<int>(cmd.size()),
                 cmd.data());
    return 2;
}
