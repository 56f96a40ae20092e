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
    explicit ScriptedRewardTemplates(Engine::World& live);
    ~ScriptedRewardTemplates() override;

    void Add(const std::string& key, Builder build);
    Client::IPoolableGO* WarmTemplate(const std::string& key) override;
    Client::IPoolableGO* GetPooled(const std::string& key, Engine::Transform* parent) override;
    const Client::ObjectTemplate* LoadTemplate(const std::string& key) override;
    Engine::GameObject& Instantiate(const Client::ObjectTemplate& objectTemplate, Engine::Transform* parent) override;

    std::set<std::string> warmed;
    std::vector<std::string> taken, loaded;

private:
    struct Entry {
        Engine::GameObject* root = nullptr;
        Builder build;
    };
    Engine::GameObject* Root(const std::string& key) const;
    Engine::GameObject& Build(const Entry& entry, Engine::Transform* parent);

    Engine::World& live_;
    Tasks::FrameLoop storeLoop_;
    Engine::World store_{storeLoop_};
    std::map<std::string, Entry> entries_;
};

class ScriptedViewData final : public Shop::IRewardViewData {
public:
    Client::UI::Common::CardRarityCommonData GetCardRarityCommonData(Shop::CardRarity rarity) const override;
    Client::UI::Common::CardRarityLobbyData GetCardRarityLobbyData(Shop::CardRarity rarity) const override;
    Client::UI::Common::RuneData GetRuneData(const std::string& code) const override;
    Client::UI::Common::MapUIData GetMapData(const std::string& code) const override;
    bool TryGetArena(int32_t level, std::string& sprite) const override;
    std::vector<std::string> arenas;
};

class ScriptedSprites final : public Shop::IRewardSprites {
public:
    std::string GetBattleVariantSprite(const std::string& code) const override;
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override;
    std::string GetChestAccessMapBgSprite(const std::string& code) const override;
};

class ScriptedChests final : public Shop::IRewardChests {
public:
    ~ScriptedChests() override;
    bool TryGetChest(const std::string& code, std::shared_ptr<const Client::ChestViewSO>& view) const override;
    bool TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const override;
    std::shared_ptr<Client::ChestViewSO> AddView(const std::string& code, Client::ChestType type);
    std::map<std::string, std::shared_ptr<const Client::ChestViewSO>> views;
    std::map<std::string, std::shared_ptr<SharedLogic::GameSettingsModels::BaseChestSettings>> settings;
};

// The player's cards over the real executor; progress card views are bare collection cards.
class ChestRig : public CardWorld, public Shop::IRewardCards {
public:
    ChestRig();
    ~ChestRig() override;

    bool TryGetCard(const std::string& code, Cards::Card*& card) const override;
    bool TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent, Client::Collection::CollectionCardUI*& view) override;

    // Result cards with their group alpha and the clips of a card and of a new card.
    bool TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, Shop::ChestCardUI*& view) override;
    std::vector<std::string> made;

    [[nodiscard]] Cards::Card& Card(const std::string& code) const { return *cards->GetCard(code); }
    template <class T>
    static T& Widget(Engine::World& in, Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = in.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    void RunFor(float seconds, float frame = 0.02f);
    // The collection settings' starting cards: the archer. In support/ChestRigSettings.cpp, apart from
    // the rig's set-up, which does not read the whole settings.
    void StartWithArcher();

    std::unique_ptr<Cards::CardsDirector> cards;
    Engine::World world;
    Engine::TweenManager tweens;
    ScriptedRewardTemplates templates;
    ScriptedViewData viewData;
    ScriptedSprites sprites;
    ScriptedChests chests;
};

}  // namespace Halvrek::Testing
