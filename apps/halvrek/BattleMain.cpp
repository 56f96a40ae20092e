// halvrek_battle: the battle command alone, without the client, the server or the settings loader, so
// that a build with another compiler can play a recorded battle without compiling the whole client.
#include <cstdio>
#include <string_view>

#include "BattleCommand.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "battle") return Halvrek::App::BattleCommand(argc, argv);
    std::fputs("usage: halvrek_battle battle [options] [script] (the options of halvrek battle)\n", stderr);
    return 2;
}
