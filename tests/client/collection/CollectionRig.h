#pragma once
// The player's cards of the services' card world, a live scene world with tweens on the same frame
// loop, scripted UI data rows and helpers to build views and run frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/collection/CollectionPorts.h"
#include "client/services/PlayerDecks.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "tests/client/services/CardWorld.h"

namespace Halvrek::Testing {

namespace Col = Client::Collection;

class ScriptedUIData final : public Col::IUIDataProvider {
public:
    Col::CardRarityCommonData GetCardRarityCommonData(Cards::Rarity rarity) const override {
        Col::CardRarityCommonData d;
        d.specCircleSprite = "circle-" + std::to_string(static_cast<int>(rarity));
        d.levelColor = {0.5f, 0.5f, 0.5f, 1};
        d.namesColor = {0.25f, 0.25f, 0.25f, 1};
        return d;
    }
    Col::CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity) const override {
        Col::CardRarityLobbyData d;
        d.levelBackgroundSprite = "level-bg";
        d.contentCardBgSprites = {"content-1", "content-2", "content-3", "content-n"};
        d.deckCardBgSprites = {"deck-1", "deck-2", "deck-3", "deck-n"};
        return d;
    }
    Col::CardTypeIcon GetCardTypeIcon(Cards::CardType type) const override {
        Col::CardTypeIcon icon;
        icon.cardType = type;
        icon._mainSprite = "main-" + std::to_string(static_cast<int>(type));
        if (type == Cards::CardType::Archer) icon._secondarySprite = "second-archer";
        return icon;
    }
    Col::ProgressUpgradeData GetUpgradeInfo() const override {
        Col::ProgressUpgradeData d;
        d._upgradeColor = {0, 1, 0, 1};
        d._normalColor = {1, 1, 1, 1};
        d._upgradeArrowSprite = "arrow-up";
        d._normalArrowSprite = "arrow";
        d._upgradeProgressSprite = "bar-up";
        d._normalProgressSprite = "bar";
        d._skewedUpgradeProgressColor = {0, 0.5f, 0, 1};
        d._skewedNormalProgressColor = {0.5f, 0.5f, 0.5f, 1};
        return d;
    }
    Col::Sprite GetSpriteFromAtlas(const std::string& reference) const override { return "atlas:" + reference; }
    Col::Sprite GetCardLargeIcon(const std::string& code) const override { return "large:" + code; }
    Col::Sprite GetCardSmallIcon(const std::string& code) const override { return "small:" + code; }
    Col::Sprite GetRuneIcon(const std::string& code) const override { return "rune:" + code; }
};

namespace DB = SharedLogic::Source::GameSettings::DeckBuildingsSettings;

class FirstRandom final : public Client::IPresetRandom {
public:
    int32_t Range(int32_t min, int32_t) override { return min; }
    float RangeF(float min, float) override { return min; }
    float PerlinNoise(float x, float) override { return x; }
};

class RigModes final : public Client::IBattleVariantModes {
public:
    Client::BattleMode CurrentSimulationBattleMode() const override { return current; }
    bool IsBattleModeAvailable(Client::BattleMode mode) const override {
        return mode == Client::BattleMode::FlagCapture || mode == Client::BattleMode::EndlessDeck;
    }
    Client::BattleMode current = Client::BattleMode::FlagCapture;
};

inline DB::DeckBuildingSettings Building(Client::BattleMode mode, int32_t slots, int32_t copies, int32_t minCost,
                                         int32_t maxCost) {
    DB::DeckBuildingSettings b;
    b.BattleMode = mode;
    b.AmountSlots = slots;
    b.CopiesInSlot = copies;
    b.MinCost = minCost;
    b.MaxCost = maxCost;
    b.CardsDragAmount = 1;
    return b;
}

// In the view records archer is a Celt Archer, knight a Hun, horse Roman. archer (Common, cost 3, owned at grade 1; grade 2 needs 2 copies and 20 gold), knight (Rare, cost 5,
// arena 1) and horse (Common, cost 4, arena 0); knight and horse are not owned unless owned is set.
// FlagCapture decks of 3 slots unless told (2 copies a slot, cost 6 to 12), EndlessDeck decks of 3 slots (cost 30).
class CollectionRig : public CardWorld {
public:
    explicit CollectionRig(bool owned = false, int32_t slots = 3) : world(loop), tweens(loop) {
        road.arenas = {{0, {"archer", "horse"}}, {1, {"knight"}}};
        groups[2].View._isHidden = false;
        groups[0].View._container._cardType = Cards::CardType::Archer;
        groups[0].View._container._nation = Cards::Nation::Celt;
        groups[1].View._container._nation = Cards::Nation::Hun;
        if (owned)
            models.settings.CollectionSettings->AvailableOnStart =
                std::vector<SharedLogic::NullableString>{"archer", "knight", "horse"};
        DB::DeckBuildingsSettings buildings;
        buildings.DeckBuildings = std::vector<SharedLogic::Box<DB::DeckBuildingSettings>>{
            Building(Client::BattleMode::FlagCapture, slots, 2, 6, 12),
            Building(Client::BattleMode::EndlessDeck, 3, 2, 0, 30)};
        models.settings.DeckBuildingsSettings = buildings;
        cards = std::make_unique<Cards::CardsDirector>(
            factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
        Client::PlayerDecks::Services services;
        services.settings = [this]() -> const Cards::GameSettings& { return models.settings; };
        services.canChangeDeck = [this] { return canChangeDeck; };
        services.runningBattleMode = [] { return Client::BattleMode::FlagCapture; };
        services.localize = [](const std::string& key) { return key; };
        services.log = [](const std::string&) {};
        decks = std::make_unique<Client::PlayerDecks>(*cards, hub, director, modes, random, services);
        director.Install(*models.model);
        Client::LocalizationTable::Current().Clear();
    }
    ~CollectionRig() { Client::LocalizationTable::Current().Clear(); }

    [[nodiscard]] Cards::Card& Card(const std::string& code) const { return *cards->GetCard(code); }
    void SetGold(int32_t gold) { models.model->gameResources->Gold->Value = gold; }
    // Frames of the given length until the time has passed.
    void RunFor(float seconds, float frame = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) loop.RunFrame(frame);
    }
    template <class T>
    T& Widget(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }

    Engine::World world;
    Engine::TweenManager tweens;
    ScriptedUIData uiData;
    std::unique_ptr<Cards::CardsDirector> cards;
    RigModes modes;
    FirstRandom random;
    bool canChangeDeck = true;
    std::unique_ptr<Client::PlayerDecks> decks;
};

}  // namespace Halvrek::Testing
