#include "sim/ai/nodes/BattleAiNodes.h"
#include "DefaultBattle.h"

#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"

namespace Halvrek::App {

std::shared_ptr<const SimKit::AssetDatabase> DefaultBattle::Assets(std::string& error) {
    return Systems::BattleContent::LoadDefault(Systems::BattleAiNodes::Registry(), error);
}

Systems::RuntimeConfig DefaultBattle::Config() {
    Systems::RuntimeConfig config;
    config.Seed = Seed;
    config.BattleSettings = Systems::DefaultContent::BattleSettingsFor(Mode);
    config.MapSettings = Systems::DefaultContent::MapSettings;
    config.Cards = Systems::DefaultContent::Cards;
    config.Meta = Systems::DefaultContent::Meta;
    config.PrototypeAssetRefs = Systems::DefaultContent::Prototypes;
    config.Auras = Systems::DefaultContent::Auras;
    config.AiSettings = Systems::DefaultContent::AISettings;
    config.BattleSpeed = Systems::BattleSpeed::Normal;
    config.BotStaticDeckIndex = -1;
    return config;
}

SimKit::SimulationConfig DefaultBattle::Simulation() {
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    return sim;
}

Systems::RuntimePlayer DefaultBattle::Player(int32_t player, const std::string& deck) {
    Systems::RuntimePlayer p;
    p.Name = "Player " + std::to_string(player);
    p.LevelIndex = 1;
    p.DeckSlots = *Systems::DeckSlot::TryParseText(deck.empty() ? PlayerDeck : deck, false);
    return p;
}

}  // namespace Halvrek::App
