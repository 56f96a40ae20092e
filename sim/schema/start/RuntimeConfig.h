#pragma once
// The start data of a battle shared by every participant, in its serialisation order. The frame
// reaches it through frame.RuntimeConfig<RuntimeConfig>(). The client builds it, passes it once
// through ToByteArray and FromByteArray and starts the simulation from what read back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SimAssetId.h"
#include "sim/schema/components/BattleSpeed.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Systems {

struct RuntimeConfig {
    int32_t Seed = 0;
    SimKit::SimAssetId Map;
    SimKit::SimAssetId SimulationConfig;
    SimKit::SimAssetId PrototypeAssetRefs;
    SimKit::SimAssetId MapSettings;
    SimKit::SimAssetId BotMapSettings;
    SimKit::SimAssetId BattleSettings;
    SimKit::SimAssetId BotBattleSettings;
    SimKit::SimAssetId AiSettings;
    SimKit::SimAssetId Cards;
    SimKit::SimAssetId Perks;
    SimKit::SimAssetId Auras;
    SimKit::SimAssetId Meta;
    SimKit::SimAssetId BotCardsSettings;
    SimKit::SimAssetId BotStaticDecksSettings;
    SimKit::SimAssetId BotEmojisSettings;
    SimKit::SimAssetId BotEmojiReactionSettings;
    SimKit::SimAssetId Tutorial;
    Systems::BattleSpeed BattleSpeed = Systems::BattleSpeed::Normal;
    bool AutoBattleAvailable = false;
    int32_t BotStaticDeckIndex = -1;
    bool IsTutorial = false;
    bool UseSameGradeAllCards = false;
    int32_t GradeAllCards = 0;
    bool DisableBotActions = false;
    bool BotControlsPlayer = false;
    std::optional<std::string> PlayerStaticDeck;
    std::optional<std::string> BotStaticDeck;
    std::vector<std::string> CardsAvailableOnCurrentArena;

    // Size limit of the written form.
    static constexpr size_t MaxBytes = 8192;

    // Every field in order; the buffer's mode decides whether they are written or read. Throws
    // BitBufferError on bytes that do not read or a form over MaxBytes.
    void Serialize(SimKit::BitBuffer& buffer);

    // The written bytes; nullopt with the reason when the form would pass MaxBytes.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ToByteArray(const RuntimeConfig& config,
                                                                         std::string* error = nullptr);
    // The configuration read from bytes; nullopt with the reason when they do not read.
    [[nodiscard]] static std::optional<RuntimeConfig> FromByteArray(const std::vector<uint8_t>& bytes,
                                                                    std::string* error = nullptr);

    // The static deck of a player (isPlayer) or of the computer opponent: false and no slots when that
    // text is absent or empty, and when it does not read (logged).
    bool TryGetDeckSlots(bool isPlayer, std::vector<DeckSlot>& deckSlots) const;

    bool operator==(const RuntimeConfig&) const = default;
};

}  // namespace Halvrek::Systems
