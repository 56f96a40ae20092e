#pragma once
// The start data of a battle shared by every participant, in its serialisation order. The frame
// reaches it through frame.RuntimeConfig<RuntimeConfig>().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/SimAssetId.h"
#include "sim/schema/components/BattleSpeed.h"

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
};

}  // namespace Halvrek::Systems
