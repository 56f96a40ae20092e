/*
 * Turns one participant's start data into bytes and back through a single field routine, so the
 * written and the read order cannot drift apart; the two static entry points turn the buffer's
 * errors into nullopt with a text.
 */
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Systems {

void RuntimePlayer::Serialize(SimKit::BitBuffer& buffer) {
    buffer.Serialize(Name);
    buffer.Serialize(LevelIndex);
    // Writing overwrites Deck from DeckSlots, which is why ToByteArray takes a player it may
    // change.
    if (buffer.IsWriting()) {
        DeckSlot::SerializeArray(DeckSlots, Deck, buffer);
    } else {
        DeckSlot::DeserializeArray(Deck, DeckSlots, buffer);
    }
    buffer.Serialize(BotLevel);
}

std::optional<std::vector<uint8_t>> RuntimePlayer::ToByteArray(RuntimePlayer& player, std::string* error) {
    try {
        SimKit::BitBuffer buffer = SimKit::BitBuffer::ForWriting(MaxBytes);
        player.Serialize(buffer);
        return buffer.ToArray();
    } catch (const SimKit::BitBufferError& e) {
        if (error != nullptr) *error = std::string("player data not written: ") + e.what();
        return std::nullopt;
    }
}

std::optional<RuntimePlayer> RuntimePlayer::FromByteArray(const std::vector<uint8_t>& bytes,
                                                          std::string* error) {
    // Checked before any decoding; exactly 8192 bytes still pass.
    if (bytes.size() > MaxBytes) {
        if (error != nullptr)
            *error = "player data of " + std::to_string(bytes.size()) + " bytes (at most 8192)";
        return std::nullopt;
    }
    try {
        SimKit::BitBuffer buffer = SimKit::BitBuffer::ForReading(bytes);
        // A read that throws midway leaves only this local half filled, so no partial player gets
        // out.
        RuntimePlayer player;
        player.Serialize(buffer);
        return player;
    } catch (const SimKit::BitBufferError& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Halvrek::Systems
