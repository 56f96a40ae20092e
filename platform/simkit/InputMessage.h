#pragma once
// The kit's wire form of one player's input for one tick, as the session sends it through the
// command transport (BitBuffer layout, fields in this order):
//
//     32 bits   tick
//      1 bit    1 = the player is not present (sent on a player's behalf by the room's authority)
//      1 bit    1 = runtime-player bytes follow: a 32-bit count n (at most MaxPlayerDataBytes), n bytes
//      1 bit    1 = the sender's checksum of one of its verified ticks follows: 32-bit tick, 64-bit checksum
//      1 bit    1 = a command follows: its 16-bit registration id, then the command's own fields
//               zero bits up to the next byte boundary, nothing after
//
// The sender's player slot is not in the message: the transport vouches for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/CommandRegistry.h"

namespace Halvrek::SimKit {

struct InputMessage {
    static constexpr size_t MaxPlayerDataBytes = 8192;
    static constexpr size_t MaxMessageBytes = 16384;
    static constexpr int CommandIdBits = 16;

    int32_t Tick = 0;
    bool NotPresent = false;
    std::optional<std::vector<uint8_t>> PlayerData;
    struct TickChecksum {
        int32_t Tick = 0;
        uint64_t Value = 0;
    };
    std::optional<TickChecksum> Checksum;
    std::unique_ptr<SimulationCommand> Command;

    // Encodes; the command must be registered. Returns false (and leaves out empty) when it is not,
    // or when the player data or the whole message is too large.
    [[nodiscard]] static bool Encode(int32_t tick, bool notPresent, const std::vector<uint8_t>* playerData,
                                     SimulationCommand* command, const CommandRegistry& registry,
                                     std::vector<uint8_t>& out, std::string& error,
                                     const std::optional<TickChecksum>& checksum = std::nullopt);

    // Outcome of Decode.
    enum class Result {
        Ok,              // everything read
        CommandDropped,  // the header and player data are good, the command is not (Command is null)
        Rejected,        // nothing of the message can be used
    };
    // Decodes bytes from a peer. A command that fails to read, names an unknown id, leaves bits
    // behind or carries a handle outside entityCapacity is dropped; error says why.
    [[nodiscard]] static Result Decode(const std::vector<uint8_t>& bytes, const CommandRegistry& registry,
                                       int32_t entityCapacity, InputMessage& out, std::string& error);
};

}  // namespace Halvrek::SimKit
