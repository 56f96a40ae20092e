#pragma once
// The start data of one participant: sent by its client once the simulation runs, read by every
// participant. Bytes that do not read are refused as a whole (the session logs them and keeps the
// participant's earlier data).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Systems {

struct RuntimePlayer {
    static constexpr size_t MaxBytes = 8192;

    std::optional<std::string> Name;
    int32_t LevelIndex = 0;
    std::vector<DeckSlot> DeckSlots;
    // The deck text last written or read.
    std::optional<std::string> Deck;
    int32_t BotLevel = 0;

    // Name, LevelIndex, the deck text (built from DeckSlots when writing, parsed into them when
    // reading), BotLevel. Throws BitBufferError on bytes or a deck that do not read back.
    void Serialize(SimKit::BitBuffer& buffer);

    // The written bytes (Deck set to the text written); nullopt with the reason when the deck would not
    // read back or the form would pass MaxBytes.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ToByteArray(RuntimePlayer& player,
                                                                         std::string* error = nullptr);
    [[nodiscard]] static std::optional<RuntimePlayer> FromByteArray(const std::vector<uint8_t>& bytes,
                                                                    std::string* error = nullptr);

    bool operator==(const RuntimePlayer&) const = default;
};

}  // namespace Halvrek::Systems
