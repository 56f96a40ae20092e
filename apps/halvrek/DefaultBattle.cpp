/*
 * Builds the start data of a battle from the built-in content. The configurations stack: the
 * tutorial's starts from the one against the computer, which starts from the plain one, so a
 * change in Config reaches all three. Only the middle step loads the content, to list the arena's
 * cards and look up a fixed deck. The functions keep no state of their own between calls.
 */
#include "sim/ai/nodes/BattleAiNodes.h"
#include "DefaultBattle.h"

#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/setup/BuiltInContentConfig.h"

namespace Halvrek::App {

std::shared_ptr<const SimKit::AssetDatabase> DefaultBattle::Assets(std::string& error) {
    return Systems::BattleContent::LoadDefault(Systems::BattleAiNodes::Registry(), error);
}

Systems::RuntimeConfig DefaultBattle::Config(Systems::BattleMode mode) {
    Systems::RuntimeConfig config = Systems::BuiltInContentConfig(mode);
    config.Seed = Seed;
    config.BattleSpeed = Systems::BattleSpeed::Normal;
    config.BotStaticDeckIndex = -1;
    return config;
}

// With negative battles the deck index stays at the -1 set by Config. The same holds when the
// content has no deck settings.
Systems::RuntimeConfig DefaultBattle::VsComputerConfig(Systems::BattleMode mode, int32_t battles) {
    Systems::RuntimeConfig config = Config(mode);
    config.AutoBattleAvailable = true;  // "autobattle on" hands player 0's army to the computer too
    std::string error;
    if (const auto assets = Assets(error)) {
        config.CardsAvailableOnCurrentArena = ArenaCards(*assets);
        const auto* decks = assets->Find<Systems::BotStaticDecksSettings>(config.BotStaticDecksSettings);
        if (decks != nullptr && battles >= 0) config.BotStaticDeckIndex = decks->FindDeckIndex(mode, battles);
    }
    return config;
}

Systems::RuntimeConfig DefaultBattle::TutorialConfig() {
    Systems::RuntimeConfig config = VsComputerConfig(Systems::BattleMode::WinPoints);
    config.IsTutorial = true;
    config.Tutorial = Systems::DefaultContent::Tutorial;
    return config;
}

// Codes come out in the group's order. References that resolve to no card are skipped, and a
// missing group gives an empty list.
std::vector<std::string> DefaultBattle::ArenaCards(const SimKit::AssetDatabase& assets) {
    std::vector<std::string> codes;
    const auto* group = assets.Find<Systems::CardsGroupAsset>(Systems::DefaultContent::Cards);
    if (group == nullptr) return codes;
    for (const auto& ref : group->Cards) {
        const auto* card = assets.Find<Systems::CardSettings>(ref.Id);
        if (card == nullptr) continue;
        if (card->IsSquad() || dynamic_cast<const Systems::BaseSpellCardSettings*>(card) != nullptr) codes.push_back(card->Code);
    }
    return codes;
}

// Only the player count is set; the rest keeps SimulationConfig's own defaults.
SimKit::SimulationConfig DefaultBattle::Simulation() {
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    return sim;
}

// The deck text must be one that parses, as the result is dereferenced directly.
Systems::RuntimePlayer DefaultBattle::Player(int32_t player, const std::string& deck) {
    Systems::RuntimePlayer p;
    p.Name = "Player " + std::to_string(player);
    p.LevelIndex = 1;
    p.DeckSlots = *Systems::DeckSlot::TryParseText(deck.empty() ? PlayerDeck : deck, false);
    return p;
}

}  // namespace Halvrek::App
