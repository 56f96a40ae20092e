// The player decks fixture's set-up, compiled once.
#include "tests/client/services/PlayerDecksRig.h"

#include "client/meta/SignalCommandsExecutioner.h"
#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::PlayerDecksCases {
namespace {

namespace DB = SharedLogic::Source::GameSettings::DeckBuildingsSettings;

DB::DeckBuildingSettings Building(BattleMode mode, int32_t slots, int32_t copies, int32_t maxCost) {
    DB::DeckBuildingSettings b;
    b.BattleMode = mode;
    b.AmountSlots = slots;
    b.CopiesInSlot = copies;
    b.MaxCost = maxCost;
    return b;
}

}  // namespace

// Builds from the bottom up: settings first, then the cards director, then the decks service that
// refers to it. The model is installed last, when both are there to take it.
PlayerDecksTest::PlayerDecksTest() {
    models.settings.CollectionSettings->AvailableOnStart =
        std::vector<SharedLogic::NullableString>{"archer", "knight", "horse"};
    DB::DeckBuildingsSettings buildings;
    // The numbers are slots, copies per slot and the highest total cost.
    buildings.DeckBuildings = std::vector<SharedLogic::Box<DB::DeckBuildingSettings>>{
        Building(BattleMode::FlagCapture, 3, 3, 20), Building(BattleMode::EndlessDeck, 3, 3, 30),
        Building(BattleMode::KingOfTheHill, 3, 3, 20)};
    models.settings.DeckBuildingsSettings = buildings;
    groups[2].View._isHidden = false;
    cards = std::make_unique<Cards::CardsDirector>(
        factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
    Client::PlayerDecks::Services services;
    // The spelled-out return type keeps this a reference to the live settings; without it the
    // lambda would return a copy.
    services.settings = [this]() -> const Cards::GameSettings& { return models.settings; };
    // Read anew on each call, so a test can lock and unlock the decks midway.
    services.canChangeDeck = [this] { return canChangeDeck; };
    services.runningBattleMode = [] { return BattleMode::FlagCapture; };
    services.log = [this](const std::string& text) { logged.push_back(text); };
    decks = std::make_unique<Client::PlayerDecks>(*cards, hub, director, modes, random, services);
    director.Install(*models.model);
    // Subscribed after the install, so results holds only what the test itself causes.
    decks->OnAddCardResult.Subscribe(
        [this](AddCardResultType type, const std::string& code) { results.emplace_back(type, code); });
}

PlayerDecksTest::~PlayerDecksTest() = default;

std::string PlayerDecksTest::LastCommand() const {
    // Needs at least one transaction, since back() on an empty list is undefined. A transaction
    // without a command type gives an empty string.
    return executor.TransactionList().back()->commandType.value_or("");
}

}  // namespace Halvrek::Testing::PlayerDecksCases
