// The battle scene's pool and asset providers with their warmer: apart from the templates and factories
// in BattleInstallerAssets.cpp, so that no one file compiles every binding.
#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleProviders.h"
#include "client/battle/assets/BattleResourceWarmer.h"
#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleSceneAssets.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

// Bound as BaseSceneObjectsPool too, so the lookup of that base type in BindResourceWarmer finds
// the same pool that the views resolve as BattlePool.
void BindBattlePool(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattlePool, BaseSceneObjectsPool>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto factory = c.Resolve<TemplatesFactory>();
        auto pool = BaseSceneObjectsPool::Create<BattlePool>(*factory);
        // This pointer doesn't delete the pool itself: its deleter holds the handle from Create
        // and resets it when the last copy goes. The factory is captured as well, so it is still
        // there while the pool is torn down and is let go only afterwards, with the deleter.
        return std::shared_ptr<BattlePool>(pool.get(), [pool, factory](BattlePool*) mutable { pool.reset(); });
    });
    BindDisposeHook<BattlePool>(container);
}

void BindResourceWarmer(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattleResourceWarmer, IDeckWarmer>().AsSingle().FromMethod([](DiContainer& c) {
        auto units = c.Resolve<BattleUnitProvider>();
        auto projectiles = c.Resolve<BattleProjectileProvider>();
        auto vfx = c.Resolve<BattleVfxProvider>();
        auto auras = c.Resolve<BattleAuraProvider>();
        // Emojis are optional in this scope. With none bound, NoBattleEmojis takes their place, so
        // the warmer below can be given a reference without a null check.
        std::shared_ptr<IBattleEmojiWarmer> emojis = c.TryResolve<IBattleEmojiWarmer>();
        if (!emojis) emojis = std::make_shared<NoBattleEmojis>();
        std::vector<BattleResourceProvider*> providers{units.get(), projectiles.get(), vfx.get(), auras.get()};
        auto templates = c.Resolve<SceneTemplates>();
        auto pool = c.TryResolve<BaseSceneObjectsPool>();
        // Two keys to warm, the main battle panel's and the hand card's. Both read callbacks start
        // empty and stay so unless the lookups below succeed.
        EntityViewWarmer::Screens screens{{TemplatesProvider::PanelKey(TemplatesProvider::TypeName<Screens::MainBattlePanelMediatorUI>()),
                                           BattleUICardFactory::gameHandCardAddress},
                                          {},
                                          {}};
        std::shared_ptr<UI::Common::UIDataProvider> data = c.TryResolve<UI::Common::UIDataProvider>();
        // The callback owns a share of the provider, so data needs no place in the Keeping list.
        // Its result is dropped, as only the call itself matters here.
        if (data) screens.readData = [data] { (void)data->GetCardRarityCommonData(UI::Common::Rarity{}); };
        // The hand card's icon: its atlas is otherwise fetched while the first hand is built.
        std::shared_ptr<UI::ICardsLookup> cards = c.TryResolve<UI::ICardsLookup>();
        if (data && cards)
            screens.readCardData = [data, cards](const Systems::DeckSlot& slot) {
                // Stays null unless the lookup fills it. A slot whose code has no prototype is
                // passed over, and View() is never read through null.
                const Cards::CardPrototype* prototype = nullptr;
                if (cards->TryGetCardPrototype(slot.Code, prototype) && prototype) (void)data->GetSpriteFromAtlas(prototype->View().smallIconRef);
            };
        // screens is moved away here, so both callbacks must be set before this line. In a scope
        // without a pool, pool.get() passes null.
        auto views = std::make_shared<EntityViewWarmer>(c.Loop(), *templates, pool.get(), std::move(screens));
        // The warmer takes only references and raw pointers, so their owners go to Keeping with
        // it. This matters most for views and the fallback NoBattleEmojis, which are made in this
        // lambda and have no other owner.
        return Keeping(std::make_unique<BattleResourceWarmer>(std::move(providers), *emojis, views.get()), units, projectiles, vfx, auras, emojis,
                       templates, pool, views);
    });
}

namespace {

// The soldiers' views take their models from the unit provider's warmed instances.
class WarmedUnitModels final : public IBattleUnitProvider {
public:
    explicit WarmedUnitModels(BattleUnitProvider& units) : units_(units) {}
    Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) override {
        Engine::GameObject* instance = nullptr;
        // The provider answers with a bool and an out parameter; the port folds both into one
        // pointer, null on failure.
        return units_.GetInstanceByCode(code, parent, instance) ? instance : nullptr;
    }
    void ReturnInstance(const std::string& code, Engine::GameObject& instance) override { units_.ReturnInstance(code, &instance); }
    void KeepInstanceUntilReleasingResources(Engine::GameObject& instance) override { units_.KeepInstanceUntilReleasingResources(instance); }

private:
    BattleUnitProvider& units_;
};

template <class TProvider>
void BindProvider(DiContainer& container, const char* rootName) {
    // rootName is captured as a bare pointer and read when the provider is made, so it must
    // outlive this call. The string literals in BindProviders do.
    container.BindInterfacesAndSelfTo<TProvider, DI::IDisposable>().AsSingle().FromMethod([rootName](DiContainer& c) {
        auto factory = c.Resolve<TemplatesFactory>();
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto store = c.Resolve<Halvrek::UI::TemplateStore>();
        auto reader = c.TryResolve<TemplatesProvider::TemplateReader>();
        // Each provider gets a source of its own, bound nowhere, so the Keeping list below has to
        // hold it. Without a bound TemplateReader an empty one is passed.
        auto source = std::make_shared<RemoteTemplateSource>(*assets, *store, reader ? *reader : TemplatesProvider::TemplateReader{});
        auto cards = c.Resolve<IBattleCardLookup>();
        auto settings = c.Resolve<IProviderSettings>();
        return Keeping(std::make_unique<TProvider>(rootName, c.Loop(), *factory, *source, *cards, *settings), factory, assets, store, source,
                       cards, settings);
    });
}
}  // namespace

void BindProviders(DiContainer& container) {
    BindProvider<BattleUnitProvider>(container, "BattleUnitProvider");
    BindProvider<BattleProjectileProvider>(container, "BattleProjectileProvider");
    BindProvider<BattleVfxProvider>(container, "BattleVfxProvider");
    BindProvider<BattleAuraProvider>(container, "BattleAuraProvider");
    // BindProvider binds BattleUnitProvider without this interface, so whoever asks for
    // IBattleUnitProvider gets the adapter, working on the same single provider that the warmer is
    // given.
    container.BindInterfacesTo<WarmedUnitModels, IBattleUnitProvider>().AsSingle().FromMethod([](DiContainer& c) {
        auto units = c.Resolve<BattleUnitProvider>();
        return Keeping(std::make_unique<WarmedUnitModels>(*units), units);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
