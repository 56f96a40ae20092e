#pragma once
// `halvrek battle`: reads its arguments from argv[2] on, plays the battle and returns the exit code.

namespace Halvrek::App {

int BattleCommand(int argc, char** argv);

}  // namespace Halvrek::App
