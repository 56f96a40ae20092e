#pragma once
// The battle scene's templates, its own root object and the stand-in emoji warmer: the ports of the
// scene's assets, apart from BattleScenePorts.h so that the asset bindings need not read the battle's
// input and views.
#include <functional>
#include <string>
#include <vector>

#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/views/BattleTemplates.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "platform/engine/World.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/tasks/Task.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client {
class BaseSceneObjectsPool;
}

namespace Halvrek::Client::Battle {

class TroopBanner;

// The templates of the battle scene by downloadable-asset key (or label): each is built once into the
// template store by the reader and kept until the scene's assets are cleared.
class SceneTemplates final : public IViewTemplateLoader,
                             public Effects::ILabelledTemplates,
                             public IBattleTemplates {
public:
    SceneTemplates(RemoteAssetProvider& assets, Halvrek::UI::TemplateStore& templates, TemplatesProvider::TemplateReader reader)
        : assets_(assets), templates_(templates), reader_(std::move(reader)) {}

    [[nodiscard]] const Engine::GameObject* LoadTemplateByKey(const std::string& key) override;
    [[nodiscard]] std::vector<const Engine::GameObject*> LoadTemplatesByLabel(const std::string& label) override;
    [[nodiscard]] const Engine::GameObject* LoadTemplate(const std::string& key) override { return LoadTemplateByKey(key); }
    void LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) override;

private:
    // The store's template of a loaded asset, built by the reader the first time.
    const Engine::GameObject* TemplateOf(const AssetRef& asset);

    RemoteAssetProvider& assets_;
    Halvrek::UI::TemplateStore& templates_;
    TemplatesProvider::TemplateReader reader_;
};

// The battle marks' templates come from the application's templates provider: loaded once per run,
// not again with every battle scene.
class ProviderMarkTemplates final : public IBattleMarkTemplates {
public:
    explicit ProviderMarkTemplates(TemplatesProvider& templates) : templates_(templates) {}
    bool TryGetBattleMarkView(const std::string& viewTypeName, const Engine::GameObject*& markTemplate) override {
        return templates_.TryGetBattleMarkView(viewTypeName, markTemplate);
    }

private:
    TemplatesProvider& templates_;
};

// The battle scene's own object ("Battle"): the root of its screens and views. When the scope ends it
// goes, and the scene's downloadable assets are released (the remote asset provider's scene pool).
class BattleSceneObject final {
public:
    BattleSceneObject(Engine::World& world, RemoteAssetProvider* assets) : world_(world), assets_(assets), object_(&world.CreateGameObject("Battle")) {}
    ~BattleSceneObject();
    BattleSceneObject(const BattleSceneObject&) = delete;
    BattleSceneObject& operator=(const BattleSceneObject&) = delete;
    [[nodiscard]] Engine::GameObject* Object() const { return object_.Get(); }
    [[nodiscard]] Engine::Transform* Root() const { return object_ ? &object_->transform() : nullptr; }

private:
    Engine::World& world_;
    RemoteAssetProvider* assets_;
    Engine::Ref<Engine::GameObject> object_;
};

// Reads the templates of every entity view kind and of the troops' banners while the battle loads, and
// fills the pool with banners for each deck's cards: a troop coming onto the field then reads no
// template and takes a banner made before the battle. Both decks share one reading, one template a
// frame. The screens' keys (the battle's main panel, the hand's card) are read then too, and then the
// screens' data (the cards' rarity looks, then each deck card's own, one card a frame), so that the
// battle's start and the first hand build their views without reading.
class EntityViewWarmer final : public IBattleViewWarmer {
public:
    static constexpr int32_t BannersPerCard = 2;
    static constexpr int32_t BannersPerFrame = 2;
    struct Screens {
        std::vector<std::string> keys;
        std::function<void()> readData;
        std::function<void(const Systems::DeckSlot&)> readCardData;
    };
    EntityViewWarmer(Tasks::FrameLoop& loop, SceneTemplates& templates, BaseSceneObjectsPool* pool, Screens screens = {})
        : loop_(loop), templates_(templates), pool_(pool), screens_(std::move(screens)), routines_(loop) {}
    void Warm(std::vector<Systems::DeckSlot> deck) override { routines_.Start(WarmViews(std::move(deck))); }

private:
    enum class Stage : uint8_t { NotStarted, Reading, Read };
    // The keys' templates in their order, none for a key whose load failed.
    Tasks::Task<std::vector<const Engine::GameObject*>> Read(std::vector<std::string> keys);
    Tasks::Task<void> ReadTemplates();
    Tasks::Task<void> WarmViews(std::vector<Systems::DeckSlot> deck);

    Tasks::FrameLoop& loop_;
    SceneTemplates& templates_;
    BaseSceneObjectsPool* pool_;
    Screens screens_;
    Stage stage_ = Stage::NotStarted;
    std::vector<TroopBanner*> banners_;  // the banner templates' components
    size_t bannersWanted_ = 0;
    Tasks::StepRoutines routines_;
};

// Emojis are warmed by the battle's emoji factory; without one there is nothing to warm.
class NoBattleEmojis final : public IBattleEmojiWarmer {
public:
    Tasks::Task<void> Warm() override { co_return; }
};

}  // namespace Halvrek::Client::Battle
