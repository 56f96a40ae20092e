#pragma once
// `halvrek battle`: a local battle of two participants (one per player), each with its own session,
// linked by the in-process transport. The script's commands go to the participant of their player;
// participant 0's client prints the events as they are delivered, then the result and the checksum
// both participants reached.
#include <cstdint>
#include <ostream>
#include <string>

#include "BattleScript.h"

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
};

class BattleRunner {
public:
    // Ticks the battle may run past the script's last line before it counts as not ending.
    static constexpr int32_t GraceTicks = 15 * 60;

    // 0: the battle ended and both participants agree; 1: it did not end, or they disagree.
    [[nodiscard]] static int Run(const Script& script, const std::string& scriptName, std::ostream& out,
                                 std::ostream& err, const RunOptions& options = {});
};

}  // namespace Halvrek::App
