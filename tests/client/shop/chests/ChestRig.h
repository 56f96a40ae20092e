#pragma once
// The player's cards (real card objects over the real command executor), a live scene world, and
// scripted lobby services for the reward views: templates built fresh for every instance, the UI data
// rows, sprites, chest definitions and settings, emoji views and battle-variant colours.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/collection/CollectionCardUI.h"
#include "client/services/CardsDirector.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Canvas.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "tests/client/services/CardWorld.h"

namespace Halvrek::Testing {

namespace Shop = Client::Shop;
using Builder = std::function<void(Engine::World&, Engine::GameObject&)>;

// Templates by key. Each instance is built afresh by the key's builder (so its references point into
// itself); pooled keys must be warmed first, as the lobby's templates provider demands.
class ScriptedRewardTemplates final : public Shop::IRewardTemplates {
public:
    explicit ScriptedRewardTemplates(Engine::World& live) : live_(live) {}

    void Add(const std::string& key, Builder build) {
        Engine::GameObject& root = store_.CreateUIObject(key.substr(key.find_last_of('/') + 1));
        build(store_, root);
        entries_[key] = {&root, std::move(build)};
    }
    Client::IPoolableGO* WarmTemplate(const std::string& key) override {
        warmed.insert(key);
        auto* root = Root(key);
        return root ? root->GetComponent<Client::IPoolableGO>() : nullptr;
    }
    Client::IPoolableGO* GetPooled(const std::string& key, Engine::Transform* parent) override {
        if (!warmed.contains(key)) throw std::logic_error("no container with address " + key);
        taken.push_back(key);
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        return Build(it->second, parent).GetComponent<Client::IPoolableGO>();
    }
    const Client::ObjectTemplate* LoadTemplate(const std::string& key) override {
        loaded.push_back(key);
        return Root(key);
    }
    Engine::GameObject& Instantiate(const Client::ObjectTemplate& objectTemplate, Engine::Transform* parent) override {
        for (auto& [key, entry] : entries_)
            if (entry.root == &objectTemplate) return Build(entry, parent);
        ADD_FAILURE() << "not a template of this store: " << objectTemplate.name();
        return live_.CreateUIObject("unknown");
    }

    std::set<std::string> warmed;
    std::vector<std::string> taken, loaded;

private:
    struct Entry {
        Engine::GameObject* root = nullptr;
        Builder build;
    };
    Engine::GameObject* Root(const std::string& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : it->second.root;
    }
    Engine::GameObject& Build(const Entry& entry, Engine::Transform* parent) {
        Engine::GameObject& object = live_.CreateUIObject(entry.root->name() + "(Clone)");
        if (parent) object.transform().SetParent(parent);
        entry.build(live_, object);
        return object;
    }

    Engine::World& live_;
    Tasks::FrameLoop storeLoop_;
    Engine::World store_{storeLoop_};
    std::map<std::string, Entry> entries_;
};

class ScriptedViewData final : public Shop::IRewardViewData {
public:
    Client::UI::Common::CardRarityCommonData GetCardRarityCommonData(Shop::CardRarity rarity) const override {
        Client::UI::Common::CardRarityCommonData row;
        const float v = static_cast<float>(rarity) / 10.0f;
        row._levelColor = {v, 0, 0, 1};
        row._namesColor = {0, v, 0, 1};
        return row;
    }
    Client::UI::Common::CardRarityLobbyData GetCardRarityLobbyData(Shop::CardRarity rarity) const override {
        Client::UI::Common::CardRarityLobbyData row;
        row.WildCard = "wild_" + std::to_string(static_cast<int>(rarity));
        return row;
    }
    Client::UI::Common::RuneData GetRuneData(const std::string& code) const override {
        Client::UI::Common::RuneData row;
        row._runeIcon = "rune_" + code;
        row._textColor = {0, 0, 1, 1};
        return row;
    }
    Client::UI::Common::MapUIData GetMapData(const std::string& code) const override {
        Client::UI::Common::MapUIData row;
        row._mapCode = code;
        row._mapSprite = "map_" + code;
        return row;
    }
    bool TryGetArena(int32_t level, std::string& sprite) const override {
        if (level < 0 || level >= static_cast<int32_t>(arenas.size())) return false;
        sprite = arenas[static_cast<size_t>(level)];
        return !sprite.empty();
    }
    std::vector<std::string> arenas;
};

class ScriptedSprites final : public Shop::IRewardSprites {
public:
    std::string GetBattleVariantSprite(const std::string& code) const override { return "variant_" + code; }
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override { return code + "ArenaPlaceholder"; }
    std::string GetChestAccessMapBgSprite(const std::string& code) const override { return "MapUI" + code; }
};

class ScriptedChests final : public Shop::IRewardChests {
public:
    bool TryGetChest(const std::string& code, std::shared_ptr<const Client::ChestViewSO>& view) const override {
        auto it = views.find(code);
        view = it == views.end() ? nullptr : it->second;
        return view != nullptr;
    }
    bool TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const override {
        auto it = settings.find(code);
        chest = it == settings.end() ? nullptr : it->second.get();
        return chest != nullptr;
    }
    std::shared_ptr<Client::ChestViewSO> AddView(const std::string& code, Client::ChestType type) {
        auto view = std::make_shared<Client::ChestViewSO>();
        view->_code = code;
        view->_type = type;
        views[code] = view;
        return view;
    }
    std::map<std::string, std::shared_ptr<const Client::ChestViewSO>> views;
    std::map<std::string, std::shared_ptr<SharedLogic::GameSettingsModels::BaseChestSettings>> settings;
};

// The player's cards over the real executor; progress card views are bare collection cards.
class ChestRig : public CardWorld, public Shop::IRewardCards {
public:
    ChestRig() : world(loop), tweens(loop), templates(world) {
        road.arenas = {{0, {"archer", "horse"}}, {1, {"knight"}}};
        groups[2].View._isHidden = false;
        models.settings.CollectionSettings->AvailableOnStart = std::vector<SharedLogic::NullableString>{"archer"};
        cards = std::make_unique<Cards::CardsDirector>(
            factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
        director.Install(*models.model);
        Client::LocalizationTable::Current().Clear();
    }
    ~ChestRig() override { Client::LocalizationTable::Current().Clear(); }

    bool TryGetCard(const std::string& code, Cards::Card*& card) const override {
        card = cards->GetCard(code);
        return card != nullptr;
    }
    bool TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent, Client::Collection::CollectionCardUI*& view) override {
        view = nullptr;
        Cards::Card* card = nullptr;
        if (!TryGetCard(code, card)) return false;
        Engine::GameObject& o = world.CreateUIObject("ProgressRewardCardUI");
        o.transform().SetParent(parent);
        view = &o.AddComponent<Client::Collection::CollectionCardUI>();
        return true;
    }

    // Result cards with their group alpha and the clips of a card and of a new card.
    bool TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, Shop::ChestCardUI*& view) override {
        Engine::GameObject& o = world.CreateUIObject("ChestCardUI_" + card.Code());
        o.transform().SetParent(parent);
        o.AddComponent<UI::CanvasGroup>();
        auto& clips = o.AddComponent<Engine::Animation>();
        for (const std::string& name : {std::string("Card"), "Card_NewPod_" + std::to_string(card.View()._indexStand)})
            for (const char* prefix : {"Show", "Hide", "Reset"}) clips.clips.push_back({prefix + name, 0.1f});
        view = &o.AddComponent<Shop::ChestCardUI>();
        view->Setup(card, "preview", "large", "stand", copies, {}, {});
        made.push_back(card.Code());
        return true;
    }
    std::vector<std::string> made;

    [[nodiscard]] Cards::Card& Card(const std::string& code) const { return *cards->GetCard(code); }
    template <class T>
    static T& Widget(Engine::World& in, Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = in.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    void RunFor(float seconds, float frame = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) loop.RunFrame(frame);
    }

    std::unique_ptr<Cards::CardsDirector> cards;
    Engine::World world;
    Engine::TweenManager tweens;
    ScriptedRewardTemplates templates;
    ScriptedViewData viewData;
    ScriptedSprites sprites;
    ScriptedChests chests;
};

}  // namespace Halvrek::Testing
