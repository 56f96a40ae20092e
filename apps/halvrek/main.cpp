// halvrek: the game client's command-line front end.
#include <cstdio>
#include <string_view>

namespace {

void PrintHelp() {
    std::puts(
        "halvrek - client of a real-time strategy card game (headless)\n"
        "\n"
        "usage: halvrek [command]\n"
        "\n"
        "commands:\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "\n"
        "With no command it shows this text: the battle runner is not built yet.");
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
    std::fprintf(stderr, "halvrek: unknown command '%.*s' (try --help)\n", static_cast<int>(cmd.size()), cmd.data());
    return 2;
}
