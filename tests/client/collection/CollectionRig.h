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
    Col::CardRarityCommonData GetCardRarityCommonData(Cards::Rarity rarity) const override;
    Col::CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity) const override;
    Col::CardTypeIcon GetCardTypeIcon(Cards::CardType type) const override;
    Col::ProgressUpgradeData GetUpgradeInfo() const override;
    Col::Sprite GetSpriteFromAtlas(const std::string& reference) const override;
    Col::Sprite GetCardLargeIcon(const std::string& code) const override;
    Col::Sprite GetCardSmallIcon(const std::string& code) const override;
    Col::Sprite GetRuneIcon(const std::string& code) const override;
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
    explicit CollectionRig(bool owned = false, int32_t slots = 3);
    ~CollectionRig();

    [[nodiscard]] Cards::Card& Card(const std::string& code) const { return *cards->GetCard(code); }
    void SetGold(int32_t gold);
    // Frames of the given length until the time has passed.
    void RunFor(float seconds, float frame = 0.02f);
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
