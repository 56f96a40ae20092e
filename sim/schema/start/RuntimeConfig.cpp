/*
 * Carries a battle's start configuration to and from bounded bytes and hands out the static decks
 * in it. ToByteArray and FromByteArray both run the one Serialize method over a BitBuffer, opened
 * for writing or reading, and turn a BitBufferError into nullopt with a reason. TryGetDeckSlots
 * parses a deck's text only when asked, so a deck that does not parse does not make the
 * configuration unreadable.
 */
#include "sim/schema/start/RuntimeConfig.h"

#include "platform/simkit/SimLog.h"

namespace Halvrek::Systems {

// The same calls write or read depending on the buffer, so their order is the format: moving,
// adding or dropping one breaks the reading of bytes written with the old order.
void RuntimeConfig::Serialize(SimKit::BitBuffer& buffer) {
    buffer.Serialize(Seed);
    for (SimKit::SimAssetId* id :
         {&Map, &SimulationConfig, &PrototypeAssetRefs, &MapSettings, &BotMapSettings, &BattleSettings,
          &BotBattleSettings, &AiSettings, &Cards, &Perks, &Auras, &Meta, &BotCardsSettings,
          &BotStaticDecksSettings, &BotEmojisSettings, &BotEmojiReactionSettings, &Tutorial}) {
        buffer.Serialize(id->Value);
    }
    // Goes through a local integer: writing sends the current value, reading overwrites it before
    // the cast back.
    auto speed = static_cast<int32_t>(BattleSpeed);
    buffer.Serialize(speed);
    BattleSpeed = static_cast<Systems::BattleSpeed>(speed);
    buffer.Serialize(AutoBattleAvailable);
    buffer.Serialize(BotStaticDeckIndex);
    buffer.Serialize(IsTutorial);
    buffer.Serialize(UseSameGradeAllCards);
    buffer.Serialize(GradeAllCards);
    buffer.Serialize(DisableBotActions);
    buffer.Serialize(BotControlsPlayer);
    buffer.Serialize(PlayerStaticDeck);
    buffer.Serialize(BotStaticDeck);
    auto count = static_cast<int32_t>(CardsAvailableOnCurrentArena.size());
    // A text takes at least its presence bit.
    buffer.SerializeCount(count, 1);
    // Reading has to make the elements first, since the loop below fills existing strings; writing
    // must keep those it has.
    if (buffer.IsReading()) CardsAvailableOnCurrentArena.assign(static_cast<size_t>(count), std::string());
    for (std::string& code : CardsAvailableOnCurrentArena) buffer.Serialize(code);
}

std::optional<std::vector<uint8_t>> RuntimeConfig::ToByteArray(const RuntimeConfig& config,
                                                               std::string* error) {
    try {
        // Serialize is not const because it also reads, so the constant config is written through
        // a copy.
        RuntimeConfig copy = config;
        SimKit::BitBuffer buffer = SimKit::BitBuffer::ForWriting(MaxBytes);
        copy.Serialize(buffer);
        return buffer.ToArray();
    } catch (const SimKit::BitBufferError& e) {
        if (error != nullptr)
            *error =
                std::string("runtime configuration over ") + std::to_string(MaxBytes) + " bytes: " + e.what();
        return std::nullopt;
    }
}

std::optional<RuntimeConfig> RuntimeConfig::FromByteArray(const std::vector<uint8_t>& bytes,
                                                          std::string* error) {
    if (bytes.size() > MaxBytes) {
        if (error != nullptr)
            *error = "runtime configuration of " + std::to_string(bytes.size()) + " bytes (at most 8192)";
        return std::nullopt;
    }
    try {
        SimKit::BitBuffer buffer = SimKit::BitBuffer::ForReading(bytes);
        RuntimeConfig config;
        config.Serialize(buffer);
        return config;
    } catch (const SimKit::BitBufferError& e) {
        if (error != nullptr) *error = std::string("runtime configuration does not read: ") + e.what();
        return std::nullopt;
    }
}

bool RuntimeConfig::TryGetDeckSlots(bool isPlayer, std::vector<DeckSlot>& deckSlots) const {
    // Cleared first, so a false return leaves the caller an empty list and no old slots.
    deckSlots.clear();
    const std::optional<std::string>& text = isPlayer ? PlayerStaticDeck : BotStaticDeck;
    if (!text || text->empty()) return false;
    std::string error;
    // The true selects the relaxed form, so a slot without a perk part, such as "K,8,2", reads
    // here.
    std::optional<std::vector<DeckSlot>> slots = DeckSlot::TryParseText(*text, true, &error);
    if (!slots) {
        // The client writes these decks itself; a text that does not read leaves the normal decks.
        SimKit::SimLog::Error("Battle", "static deck of the {} ignored: {}", isPlayer ? "player" : "computer",
                              error);
        return false;
    }
    deckSlots = std::move(*slots);
    return true;
}

}  // namespace Halvrek::Systems
