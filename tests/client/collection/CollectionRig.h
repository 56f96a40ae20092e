#pragma once
// The player's cards of the services' card world, a live scene world with tweens on the same frame
// loop, scripted UI data rows and helpers to build views and run frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/collection/CollectionPorts.h"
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
};

// archer (Common, cost 3, owned at grade 1; grade 2 needs 2 copies and 20 gold) and knight (Rare,
// cost 5, not owned, arena 1).
class CollectionRig : public CardWorld {
public:
    CollectionRig() : world(loop), tweens(loop) {
        road.arenas = {{0, {"archer"}}, {1, {"knight"}}};
        cards = std::make_unique<Cards::CardsDirector>(
            factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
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
};

}  // namespace Halvrek::Testing
