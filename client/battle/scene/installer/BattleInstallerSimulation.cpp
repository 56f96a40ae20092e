// The battle client's simulation side: the event dispatcher, the simulation's and the entity views'
// updaters, the battlefield's ground and camera, the info store and the scene's entry object.
#include "client/battle/scene/BattleEntryPoint.h"
#include "client/battle/scene/BattleInfoStore.h"
#include "client/battle/scene/BattleSimulationUpdater.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battlefield/scene/BattlefieldStage.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/shell/contracts/Keeping.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

void BindSimulationSide(DiContainer& container) {
    container.Bind<SimEventDispatcher>().AsSingle();
    container.BindInterfacesAndSelfTo<BattleSimulationUpdater, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        auto session = c.Resolve<IBattleSession>();
        auto dispatcher = c.Resolve<SimEventDispatcher>();
        return Keeping(std::make_unique<BattleSimulationUpdater>(c.Loop(), *session, *dispatcher), session, dispatcher);
    });
    container.BindInterfacesTo<EntityKindTemplates, IEntityViewTemplates>().AsSingle().FromMethod([](DiContainer& c) {
        auto templates = c.Resolve<SceneTemplates>();
        return Keeping(std::make_unique<EntityKindTemplates>(*templates), templates);
    });
    container.BindInterfacesAndSelfTo<EntityViewUpdater, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto session = c.Resolve<IBattleSession>();
        auto templates = c.Resolve<IEntityViewTemplates>();
        return Keeping(std::make_unique<EntityViewUpdater>(*world, *session, *templates), world, session, templates);
    });
    // The ground drawn from the map's navigation mesh, and a camera over it when the scene brings none.
    container.BindInterfacesAndSelfTo<BattlefieldStage, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto session = c.Resolve<IBattleSession>();
        return Keeping(std::make_unique<BattlefieldStage>(*world, *session), world, session);
    });
    container.Bind<BattleInfoStore>().AsSingle().FromMethod([](DiContainer& c) {
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        return Keeping(std::make_unique<BattleInfoStore>(*prefs), prefs);
    });
}

namespace {
// Puts the entry object on the battle's scene object once the scope has started.
class EntryPointStarter final : public DI::IInitializable {
public:
    explicit EntryPointStarter(DiContainer& container) : container_(container) {}
    void Initialize() override {
        auto root = container_.Resolve<BattleSceneObject>();
        auto factory = container_.Resolve<TemplatesFactory>();
        if (Engine::GameObject* object = root->Object()) factory->InstantiateComponent<BattleEntryPoint>(*object);
    }

private:
    DiContainer& container_;
};
}  // namespace

void BindEntryPoint(DiContainer& container) {
    container.BindInterfacesTo<EntryPointStarter, DI::IInitializable>().AsSingle().FromMethod(
        [](DiContainer& c) { return std::make_shared<EntryPointStarter>(c); });
}

}  // namespace Halvrek::Client::Battle::Bindings
