// The battle scene's templates, factories, pool and asset providers with their warmer.
#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleProviders.h"
#include "client/battle/assets/BattleResourceWarmer.h"
#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/shell/assets/ObjectsFactory.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/LifecycleHooks.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

void BindSceneTemplates(DiContainer& container) {
    // The battle's own tweens when the application has none; the routines of the scene's effects.
    if (!container.HasBinding(typeid(Engine::TweenManager), ""))
        container.Bind<Engine::TweenManager>().AsSingle().FromMethod([](DiContainer& c) { return std::make_shared<Engine::TweenManager>(c.Loop()); });
    container.Bind<Tasks::StepRoutines>().AsSingle().FromMethod([](DiContainer& c) { return std::make_shared<Tasks::StepRoutines>(c.Loop()); });
    // The troop views take their banners' template through IBattleTemplates.
    container.BindInterfacesAndSelfTo<SceneTemplates, IBattleTemplates>().AsSingle().FromMethod([](DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto store = c.Resolve<Halvrek::UI::TemplateStore>();
        auto reader = c.TryResolve<TemplatesProvider::TemplateReader>();
        return Keeping(std::make_unique<SceneTemplates>(*assets, *store, reader ? *reader : TemplatesProvider::TemplateReader{}), assets, store);
    });
}

void BindVisualEffectProvider(DiContainer& container) {
    container.BindInterfacesAndSelfTo<Effects::VisualEffectProvider>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto templates = c.Resolve<SceneTemplates>();
        return Keeping(std::make_unique<Effects::VisualEffectProvider>(*templates), templates);
    });
}

void BindTemplatesFactory(DiContainer& container) {
    // The battle's own: what it instantiates receives the battle scope's services.
    container.Bind<TemplatesFactory>().AsSingle().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto store = c.Resolve<Halvrek::UI::TemplateStore>();
        return Keeping(std::make_unique<TemplatesFactory>(c, *world, *store), world, store);
    });
}

void BindBattleUICardFactory(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattleUICardFactory, UI::BaseUICardFactory>().AsSingle().FromMethod([](DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto factory = c.Resolve<TemplatesFactory>();
        auto templates = c.Resolve<TemplatesProvider>();
        auto pool = c.Resolve<BattlePool>();
        return Keeping(std::make_unique<BattleUICardFactory>(*assets, *factory, c.Resolve<UI::Common::UIDataProvider>(),
                                                             c.Resolve<UI::ICardsLookup>(), *templates, *pool),
                       assets, factory, templates, pool);
    });
}

void BindSceneRoot(DiContainer& container) {
    container.Bind<BattleSceneObject>().AsSingle().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto assets = c.TryResolve<RemoteAssetProvider>();
        return Keeping(std::make_unique<BattleSceneObject>(*world, assets.get()), world, assets);
    });
    container.Bind<Engine::Transform>().WithId("Battle").AsSingle().FromMethod([](DiContainer& c) {
        auto object = c.Resolve<BattleSceneObject>();
        return std::shared_ptr<Engine::Transform>(object, object->Root());
    });
}

void BindObjectsFactory(DiContainer& container) {
    container.Bind<ObjectsFactory>().AsSingle().FromMethod([](DiContainer& c) { return std::make_shared<ObjectsFactory>(c); });
}

void BindBattlePool(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattlePool, BaseSceneObjectsPool>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto factory = c.Resolve<TemplatesFactory>();
        auto pool = BaseSceneObjectsPool::Create<BattlePool>(*factory);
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
        std::shared_ptr<IBattleEmojiWarmer> emojis = c.TryResolve<IBattleEmojiWarmer>();
        if (!emojis) emojis = std::make_shared<NoBattleEmojis>();
        std::vector<BattleResourceProvider*> providers{units.get(), projectiles.get(), vfx.get(), auras.get()};
        return Keeping(std::make_unique<BattleResourceWarmer>(std::move(providers), *emojis), units, projectiles, vfx, auras, emojis);
    });
}

namespace {
template <class TProvider>
void BindProvider(DiContainer& container, const char* rootName) {
    container.BindInterfacesAndSelfTo<TProvider, DI::IDisposable>().AsSingle().FromMethod([rootName](DiContainer& c) {
        auto factory = c.Resolve<TemplatesFactory>();
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto store = c.Resolve<Halvrek::UI::TemplateStore>();
        auto reader = c.TryResolve<TemplatesProvider::TemplateReader>();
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
}

}  // namespace Halvrek::Client::Battle::Bindings
