// The battle scene's templates, factories and root object; the pool and the asset providers with their
// warmer are bound in BattleInstallerProviders.cpp, so that no one file compiles every binding.
#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleSceneAssets.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/shell/assets/ObjectsFactory.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/contracts/Keeping.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

void BindSceneTemplates(DiContainer& container) {
    // The battle's own tweens when the application has none; the routines of the scene's effects.
    if (!container.HasBinding<Engine::TweenManager>())
        container.Bind<Engine::TweenManager>().AsSingle().FromMethod([](DiContainer& c) { return std::make_shared<Engine::TweenManager>(c.Loop()); });
    container.Bind<Tasks::StepRoutines>().AsSingle().FromMethod([](DiContainer& c) { return std::make_shared<Tasks::StepRoutines>(c.Loop()); });
    // The troop views take their banners' template through IBattleTemplates; the trap and spawn-holder
    // views their models and markers through IViewTemplateLoader.
    container.BindInterfacesAndSelfTo<SceneTemplates, IBattleTemplates, IViewTemplateLoader>().AsSingle().FromMethod([](DiContainer& c) {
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

}  // namespace Halvrek::Client::Battle::Bindings
