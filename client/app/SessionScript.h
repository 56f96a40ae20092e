#pragma once
// The headless client's session script: one step a line, "#" starts a comment.
//   wait <start|lobby|battle|results> [<seconds>]   until that screen is up (default 60 s)
//   wait dialog <object name> [<seconds>]   until an object of that name (or a copy of that template) shows (default 60 s)
//   press <object name>                     presses the button on the first active object of that name
//   press-if <object name> [<seconds>]      the same if such a button shows within the time (default 3 s)
//   play <slot> <x> <y> [<seconds>]         drags the hand's card of that slot to the point (window pixels,
//                                           from the top left) once it can be played (default 30 s)
//   sleep <seconds>                         lets the game run that long
//   wait-battle-end [<seconds>]             until the battle screen is left (default 300 s)
//   screenshot <name>                       writes <name>.png into the screenshot folder and prints what the
//                                           check of the frame finds ("finding: <name> | <path> | <kind> | ...")
//   tap <object name> [<seconds>]           a finger's tap (press and release) through the window's input
//                                           at the middle of the first active object of that name, once it
//                                           shows (default 10 s): a toggle, a card, whatever takes it there
//   strict                                  from here on, a finding on a screenshot makes the session end
//                                           with exit code 3 (after its last step)
//   model                                   prints the player's meta model: its hash, trophies, currencies,
//                                           battles and unsent transactions
//   tutorial [<seconds>]                    plays the guided battle's prompts as the player sees them, until
//                                           its results are up (default 300 s)
//   if <screen> [<seconds>] / if dialog <object name> [<seconds>] ... end
//                                           the steps up to the matching "end" run only when that screen or
//                                           object shows within the time (default 10 s); else they are skipped
//   close                                   closes the window, as its close button does (exit 0)
//   quit                                    ends the session (exit 0)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Client::App {

struct SessionStep {
    enum class Kind { Wait, WaitDialog, Press, PressIf, Play, Sleep, WaitBattleEnd, Screenshot, Model, WaitSent, WaitFile, Tap, Strict,
                      Tutorial, If, IfDialog, End, Close, Quit, Hold, LetGo };
    Kind kind = Kind::Quit;
    std::string argument;  // the screen, the object's name, the picture's name or the awaited file
    double seconds = 0;
    int slot = 0, x = 0, y = 0;  // play; hold: where the finger goes down
    int toX = 0, toY = 0;        // hold: where it is drawn to and stays
    size_t skipTo = 0;           // if: the step after its "end"
    int line = 0;
};

class SessionScript {
public:
    // The default session, what a player meets: start-up to the lobby; for a new player the terms and the
    // guided first battle with its results and rewards; then a battle from the battle button with a few
    // cards played into the player's half of a 960x540 window, its results, and back. A returning player
    // skips what it has done.
    static constexpr std::string_view DefaultText =
        "wait start 30\n"
        "wait dialog StartLoadingPanel 10\n"
        "screenshot start\n"
        "wait lobby 60\n"
        "if dialog AcceptButton 5\n"
        "  screenshot terms\n"
        "  press AcceptButton\n"
        "end\n"
        "if battle 15\n"
        "  sleep 3\n"
        "  screenshot tutorial\n"
        "  tutorial 400\n"
        "  sleep 1\n"
        "  screenshot tutorial-results\n"
        "  wait lobby 60\n"
        "end\n"
        "sleep 1\n"
        "screenshot lobby\n"
        "press _playButton\n"
        "wait battle 120\n"
        "play 0 480 300 60\n"
        "sleep 2\n"
        "screenshot battle\n"
        "play 1 450 330\n"
        "play 2 510 330\n"
        "wait results 400\n"
        "screenshot results\n"
        "press LobbyButton\n"
        "wait lobby 60\n"
        "quit\n";

    // The steps, or none with "<name>:<line>: <reason>" in error.
    [[nodiscard]] static std::optional<std::vector<SessionStep>> Parse(std::string_view text, std::string_view name, std::string& error);
    [[nodiscard]] static std::optional<std::vector<SessionStep>> Load(const std::string& path, std::string& error);
};

} // namespace Halvrek::Client::App
