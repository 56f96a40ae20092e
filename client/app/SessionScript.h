#pragma once
// The headless client's session script: one step a line, "#" starts a comment.
//   wait <start|lobby|battle> [<seconds>]   until that screen is loaded (default 60 s)
//   press <object name>                     presses the button on the first active object of that name
//   wait-battle-end [<seconds>]             until the battle screen is left (default 300 s)
//   screenshot <name>                       writes <name>.png into the screenshot folder
//   quit                                    ends the session (exit 0)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Client::App {

struct SessionStep {
    enum class Kind { Wait, Press, WaitBattleEnd, Screenshot, Quit };
    Kind kind = Kind::Quit;
    std::string argument;  // the screen, the object's name or the picture's name
    double seconds = 0;
    int line = 0;
};

class SessionScript {
public:
    // The default session: start-up to the lobby, a picture of it, then the end.
    static constexpr std::string_view DefaultText =
        "wait start 30\n"
        "screenshot start\n"
        "wait lobby 60\n"
        "screenshot lobby\n"
        "quit\n";

    // The steps, or none with "<name>:<line>: <reason>" in error.
    [[nodiscard]] static std::optional<std::vector<SessionStep>> Parse(std::string_view text, std::string_view name, std::string& error);
    [[nodiscard]] static std::optional<std::vector<SessionStep>> Load(const std::string& path, std::string& error);
};

} // namespace Halvrek::Client::App
