#include "DefaultBattle.h"

#include "sim/rules/settings/BattleSettings.h"

namespace Halvrek::App {

std::shared_ptr<const SimKit::AssetDatabase> DefaultBattle::Assets() {
    auto assets = std::make_shared<SimKit::AssetDatabase>();
    auto battle = std::make_unique<Systems::BattleSettings>();
    battle->Id = SimKit::SimAssetId{BattleSettingsId};
    battle->Path = "battle/default";
    battle->BattleMode = Systems::BattleMode::WinPoints;
    battle->Container.Main.Countdown = 3;
    battle->Container.Main.Time = 180;
    battle->Container.Hand.HandSystemType = Systems::HandSystemType::Limited;
    assets->Add(std::move(battle));
    return assets;
}

Systems::RuntimeConfig DefaultBattle::Config() {
    Systems::RuntimeConfig config;
    config.Seed = Seed;
    config.BattleSettings = SimKit::SimAssetId{BattleSettingsId};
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
