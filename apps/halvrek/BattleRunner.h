#pragma once
// `halvrek battle`: a local battle of two participants (one per player), each with its own session,
// linked by the in-process transport. The script's commands go to the participant of their player;
// participant 0's client prints the events as they are delivered, then the result and the checksum
// both participants reached.
#include <cstdint>
#include <ostream>
#include <string>

#include "BattleScript.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::App {

// What the run prints besides its events and result.
struct RunOptions {
    // "checksum <tick> <hex>" for every verified tick that is a multiple of ChecksumEvery: the stream
    // compared between builds of different compilers and optimisation levels.
    bool PrintChecksums = false;
    static constexpr int32_t ChecksumEvery = 15;
    // The dump of participant 0's verified frame at this tick (none when negative), to find the value
    // in which two builds differ.
    int32_t DumpAtTick = -1;
    // Who plays against player 0: the second player of the script, the computer, or the computer in
    // the built-in tutorial. Against the computer the battle has one player; it is played twice, by
    // two independent sessions that each re-simulate the last 8 ticks every tick (a sync test), and
    // they must agree.
    enum class Opponent { Player, Computer, Tutorial };
    Opponent Against = Opponent::Player;
    // The battle mode, of two players or against the computer (the tutorial has its own).
    Systems::BattleMode Mode = Systems::BattleMode::WinPoints;
    // Against the computer, player 0's battles so far: the computer plays the content's fixed deck for
    // the mode and that count when there is one (none when negative: it generates its deck).
    int32_t Battles = -1;
    // In the tutorial without a script, player 0 answers every prompt of the tutorial as it comes.
    bool AnswerTutorial = false;
};

class BattleRunner {
public:
    // Ticks the battle may run past the script's last line before it counts as not ending.
    static constexpr int32_t GraceTicks = 15 * 60;
    // A battle against the computer may run this long before it counts as not ending: every mode of
    // the content ends on time well before.
    static constexpr int32_t ComputerBattleTicks = 15 * 60 * 6;
    // Sync-test length of the sessions of a battle against the computer.
    static constexpr int32_t SyncTestTicks = 8;

    // 0: the battle ended and both participants agree; 1: it did not end, or they disagree.
    [[nodiscard]] static int Run(const Script& script, const std::string& scriptName, std::ostream& out,
                                 std::ostream& err, const RunOptions& options = {});
};

}  // namespace Halvrek::App
