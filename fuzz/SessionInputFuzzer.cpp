// Any byte string as one player's input for one tick from a peer, with the battle's commands
// registered: decoded or refused, never a fault; what decodes encodes again to bytes that decode to
// the same message.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/CommandRegistry.h"
#include "platform/simkit/InputMessage.h"
#include "platform/simkit/SimLog.h"
#include "sim/setup/CommandSetup.h"

namespace {

using Halvrek::SimKit::InputMessage;

std::vector<uint8_t> CommandBytes(Halvrek::SimKit::SimulationCommand& command) {
    Halvrek::SimKit::BitBuffer bits = Halvrek::SimKit::BitBuffer::ForWriting();
    command.Serialize(bits);
    return bits.ToArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Halvrek::SimKit::CommandRegistry registry = [] {
        Halvrek::SimKit::SimLog::SetEnabled(false);
        Halvrek::SimKit::CommandRegistry r;
        Halvrek::Systems::CommandSetup::RegisterPlayerCommands(r);
        return r;
    }();
    constexpr int32_t capacity = 4096;
    const std::vector<uint8_t> bytes(data, data + size);
    InputMessage message;
    std::string error;
    if (InputMessage::Decode(bytes, registry, capacity, message, error) != InputMessage::Result::Ok) return 0;

    std::vector<uint8_t> again;
    FUZZ_CHECK(InputMessage::Encode(message.Tick, message.NotPresent,
                                    message.PlayerData ? &*message.PlayerData : nullptr, message.Command.get(),
                                    registry, again, error, message.Checksum));
    InputMessage back;
    FUZZ_CHECK(InputMessage::Decode(again, registry, capacity, back, error) == InputMessage::Result::Ok);
    FUZZ_CHECK(back.Tick == message.Tick && back.NotPresent == message.NotPresent);
    FUZZ_CHECK(back.PlayerData == message.PlayerData);
    FUZZ_CHECK(back.Checksum.has_value() == message.Checksum.has_value());
    if (back.Checksum) FUZZ_CHECK(back.Checksum->Tick == message.Checksum->Tick && back.Checksum->Value == message.Checksum->Value);
    FUZZ_CHECK((back.Command == nullptr) == (message.Command == nullptr));
    if (back.Command) {
        FUZZ_CHECK(registry.IdOf(*back.Command) == registry.IdOf(*message.Command));
        FUZZ_CHECK(CommandBytes(*back.Command) == CommandBytes(*message.Command));
    }
    // A canonical message (no stray padding bits) is exactly what it re-encodes to.
    std::vector<uint8_t> third;
    FUZZ_CHECK(InputMessage::Encode(back.Tick, back.NotPresent, back.PlayerData ? &*back.PlayerData : nullptr,
                                    back.Command.get(), registry, third, error, back.Checksum));
    FUZZ_CHECK(third == again);
    return 0;
}
