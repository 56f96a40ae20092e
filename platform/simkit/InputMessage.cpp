/*
 * Packs one player's input for one tick into bits and unpacks it again. The order is tick,
 * not-present flag, then player data, checksum and command, each behind a flag saying whether it
 * follows. Encode and Decode spell out this order separately, so a change to one needs the same
 * change in the other. Decode works in two stages: a fault in the header rejects the message,
 * while a fault in the command costs only the command.
 */
#include "platform/simkit/InputMessage.h"

#include <exception>
#include <typeinfo>

#include <fmt/format.h>

namespace Halvrek::SimKit {

namespace {

// What is left after the last field must be the zero padding of the last byte.
bool OnlyPaddingLeft(BitBuffer& buffer) {
    const size_t left = buffer.RemainingBits();
    // Eight or more bits would be a whole extra byte. For example, 13 bits of fields occupy 2
    // bytes and leave 3 bits, which must be zero.
    if (left >= 8) return false;
    return left == 0 || buffer.ReadBits(static_cast<int>(left)) == 0;
}

}  // namespace

// Null playerData or command means the field is absent. On failure out is empty and error says
// why.
bool InputMessage::Encode(int32_t tick, bool notPresent, const std::vector<uint8_t>* playerData,
                          SimulationCommand* command, const CommandRegistry& registry,
                          std::vector<uint8_t>& out, std::string& error,
                          const std::optional<TickChecksum>& checksum) {
    out.clear();
    int32_t id = 0;
    if (command != nullptr) {
        id = registry.IdOf(*command);
        // IdOf answers 0 for an unregistered type, so 0 cannot serve as a command's id.
        if (id == 0) {
            error = fmt::format("command type {} is not registered", typeid(*command).name());
            return false;
        }
    }
    if (playerData != nullptr && playerData->size() > MaxPlayerDataBytes) {
        error = fmt::format("player data of {} bytes exceeds {}", playerData->size(), MaxPlayerDataBytes);
        return false;
    }
    try {
        BitBuffer b = BitBuffer::ForWriting(MaxMessageBytes);
        b.Serialize(tick);
        b.Serialize(notPresent);
        bool hasData = playerData != nullptr;
        b.Serialize(hasData);
        if (hasData) {
            auto count = static_cast<int32_t>(playerData->size());
            b.SerializeCount(count, 8);
            for (uint8_t byte : *playerData) b.WriteBits(byte, 8);
        }
        bool hasChecksum = checksum.has_value();
        b.Serialize(hasChecksum);
        if (hasChecksum) {
            // Serialize works in both directions and needs a variable it may write to, so the
            // const checksum is copied into locals.
            int32_t t = checksum->Tick;
            uint64_t v = checksum->Value;
            b.Serialize(t);
            b.Serialize(v);
        }
        bool hasCommand = command != nullptr;
        b.Serialize(hasCommand);
        if (hasCommand) {
            // The id goes ahead of the body because Decode must create the right command type
            // before it can read the rest.
            b.WriteBits(static_cast<uint64_t>(id), CommandIdBits);
            command->Serialize(b);
        }
        out = b.ToArray();
        return true;
    } catch (const std::exception& e) {
        error = fmt::format("input of tick {} does not encode: {}", tick, e.what());
        out.clear();
        return false;
    }
}

// On CommandDropped the header fields in out are complete and Command is null. On Rejected out may
// be partly filled and should not be used.
InputMessage::Result InputMessage::Decode(const std::vector<uint8_t>& bytes, const CommandRegistry& registry,
                                          int32_t entityCapacity, InputMessage& out, std::string& error) {
    out = InputMessage{};
    if (bytes.size() > MaxMessageBytes) {
        error = fmt::format("message of {} bytes exceeds {}", bytes.size(), MaxMessageBytes);
        return Result::Rejected;
    }
    BitBuffer b = BitBuffer::ForReading(bytes.data(), bytes.size());
    bool hasCommand = false;
    try {
        b.Serialize(out.Tick);
        b.Serialize(out.NotPresent);
        bool hasData = false;
        b.Serialize(hasData);
        if (hasData) {
            int32_t count = 0;
            b.SerializeCount(count, 8);
            // Checked before the vector is sized, so the message cannot dictate a large
            // allocation. A negative count turns into a huge size_t and is refused here too.
            if (static_cast<size_t>(count) > MaxPlayerDataBytes) {
                error = fmt::format("player data of {} bytes exceeds {}", count, MaxPlayerDataBytes);
                return Result::Rejected;
            }
            std::vector<uint8_t> data(static_cast<size_t>(count));
            for (auto& byte : data) byte = static_cast<uint8_t>(b.ReadBits(8));
            out.PlayerData = std::move(data);
        }
        bool hasChecksum = false;
        b.Serialize(hasChecksum);
        if (hasChecksum) {
            TickChecksum c;
            b.Serialize(c.Tick);
            b.Serialize(c.Value);
            out.Checksum = c;
        }
        b.Serialize(hasCommand);
        if (!hasCommand) {
            if (!OnlyPaddingLeft(b)) {
                error = "bits after the end of the input";
                return Result::Rejected;
            }
            return Result::Ok;
        }
    } catch (const std::exception& e) {
        error = fmt::format("input header does not decode: {}", e.what());
        return Result::Rejected;
    }
    // From here on a fault loses only the command.
    try {
        const auto id = static_cast<int32_t>(b.ReadBits(CommandIdBits));
        std::unique_ptr<SimulationCommand> command = registry.Create(id);
        if (!command) {
            error = fmt::format("unknown command id {}", id);
            return Result::CommandDropped;
        }
        command->Serialize(b);
        // Catches a body whose length differs from what this command type reads, even when every
        // read succeeded.
        if (!OnlyPaddingLeft(b)) {
            error = fmt::format("command id {} leaves bits unread", id);
            return Result::CommandDropped;
        }
        if (!command->HandlesInRange(entityCapacity)) {
            error = fmt::format("command id {} carries an entity handle out of range", id);
            return Result::CommandDropped;
        }
        // Handed over only after the padding and handle checks, so a caller never sees a command
        // that failed one.
        out.Command = std::move(command);
        return Result::Ok;
    } catch (const std::exception& e) {
        error = fmt::format("command does not decode: {}", e.what());
        return Result::CommandDropped;
    }
}

}  // namespace Halvrek::SimKit
