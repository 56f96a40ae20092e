/*
 * Fills a default configuration with the references of the built-in content, where only the two
 * battle settings depend on the mode.
 */
#include "sim/setup/BuiltInContentConfig.h"

#include "sim/rules/settings/DefaultContent.h"

namespace Halvrek::Systems {

RuntimeConfig BuiltInContentConfig(BattleMode mode) {
    // Map, SimulationConfig and Tutorial keep their defaults. A reference newly set below also
    // belongs in BuiltInContentReferences, or comparisons made through that list would miss it.
    RuntimeConfig config;
    config.BattleSettings = DefaultContent::BattleSettingsFor(mode);
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    config.Perks = DefaultContent::Perks;
    config.Auras = DefaultContent::Auras;
    config.Meta = DefaultContent::Meta;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.AiSettings = DefaultContent::AISettings;
    config.BotBattleSettings = DefaultContent::BotBattleSettingsFor(mode);
    config.BotMapSettings = DefaultContent::BotMapSettings;
    config.BotCardsSettings = DefaultContent::BotCards;
    config.BotStaticDecksSettings = DefaultContent::BotStaticDecks;
    config.BotEmojisSettings = DefaultContent::BotEmojis;
    config.BotEmojiReactionSettings = DefaultContent::BotEmojiReactions;
    return config;
}

}  // namespace Halvrek::Systems
