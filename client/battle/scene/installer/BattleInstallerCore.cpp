// The battle client's core services: the battlefield's ground queries, the UI links, the reward
// manager, the battle manager and its statistics, squad orders, the ready tracker, the simulation side
// and the scene's entry object.
#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/scene/BattleClientReadyTracker.h"
#include "client/battle/scene/BattleEntryPoint.h"
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleInfoStore.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleSimulationCallbacks.h"
#include "client/battle/scene/BattleSimulationUpdater.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/MetaModelHolder.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/settings/ClientSettingsAssets.h"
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
    container.Bind<BattleInfoStore>().AsSingle().FromMethod([](DiContainer& c) {
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        return Keeping(std::make_unique<BattleInfoStore>(*prefs), prefs);
    });
}

void BindBattleField(DiContainer& container) {
    container.Bind<BattleField>().AsSingle().FromMethod([](DiContainer& c) {
        // The current location's map bounds, when the application binds them.
        auto bounds = c.TryResolve<BattleField::Bounds>();
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<BattleField>(*world, bounds ? std::optional<BattleField::Bounds>(*bounds) : std::nullopt), world);
    });
}

void BindBattleUILinks(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattleUILinks, DI::IInitializable, DI::IDisposable>().AsSingle().FromMethod(
        [](DiContainer& c) { return std::make_shared<BattleUILinks>(*c.Hub()); });
}

void BindBattleRewardManager(DiContainer& container) {
    // The application's, when it has one: the meta services apply the rewards through it, and the
    // battle's results must read the same record.
    if (DiContainer* parent = container.Parent(); parent && parent->HasBinding(typeid(BattleRewardManager), "")) {
        container.Bind<BattleRewardManager>().AsSingle().FromMethod(
            [parent](DiContainer&) { return parent->Resolve<BattleRewardManager>(); });
        return;
    }
    container.Bind<BattleRewardManager>().AsSingle().FromMethod([](DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto systems = c.Resolve<IBattleRewardSystems>();
        auto services = c.Resolve<BattleRewardManager::Services>();
        return Keeping(std::make_unique<BattleRewardManager>(*c.Hub(), *models, *systems, *services), models, systems);
    });
}

void BindBattleManager(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattleManager, DI::ITickable, DI::IDisposable, Troops::ITroopRegistry, IArmyModel>().AsSingle().FromMethod(
        [](DiContainer& c) {
            auto game = c.Resolve<IBattleGameInfo>();
            auto session = c.Resolve<IBattleSession>();
            auto meta = c.Resolve<IBattleMetaServices>();
            auto statistics = c.Resolve<IBattleStatisticsCollector>();
            auto cues = c.Resolve<IBattlePresentationCues>();
            auto warmer = c.Resolve<IDeckWarmer>();
            auto store = c.Resolve<BattleInfoStore>();
            return Keeping(std::make_unique<BattleManager>(BattleManager::Services{c.Loop(), *c.Hub(), *game, *session, *meta, *statistics,
                                                                                   *cues, *warmer, *store}),
                           game, session, meta, statistics, cues, warmer, store);
        });
}

void BindSimulationCallbacks(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattleSimulationCallbacks, DI::IInitializable, DI::ITickable>().AsSingle().FromMethod(
        [](DiContainer& c) {
            auto manager = c.Resolve<BattleManager>();
            auto game = c.Resolve<IBattleGameInfo>();
            auto session = c.Resolve<IBattleSession>();
            auto player = c.Resolve<IBattlePlayerSource>();
            auto spells = c.Resolve<ISpellViews>();
            auto hand = c.Resolve<IHandTutorialLock>();
            auto tutorials = c.Resolve<ITutorialSettingsSource>();
            auto dispatcher = c.Resolve<SimEventDispatcher>();
            auto updater = c.Resolve<BattleSimulationUpdater>();
            return Keeping(std::make_unique<BattleSimulationCallbacks>(BattleSimulationCallbacks::Services{
                               c.Loop(), *c.Hub(), *manager, *game, *session, *player, *spells, *hand, *tutorials, *dispatcher, *updater}),
                           manager, game, session, player, spells, hand, tutorials, dispatcher, updater);
        });
}

void BindStatisticsCollector(DiContainer& container) {
    container.BindInterfacesAndSelfTo<Statistics::BattleStatisticsCollector, IBattleStatisticsCollector, DI::IInitializable, DI::IDisposable>()
        .AsSingle()
        .FromMethod([](DiContainer& c) {
            auto services = c.Resolve<Statistics::IStatisticsServices>();
            auto fps = c.Resolve<Statistics::FPSCounter>();
            return Keeping(std::make_unique<Statistics::BattleStatisticsCollector>(*c.Hub(), *services, *fps), services, fps);
        });
}

void BindOrderManager(DiContainer& container) {
    container.BindInterfacesAndSelfTo<OrderManager, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        auto session = c.Resolve<IBattleSession>();
        auto manager = c.Resolve<BattleManager>();
        auto field = c.Resolve<BattleField>();
        auto scene = c.Resolve<IOrderScene>();
        auto marks = c.Resolve<IOrderMarks>();
        auto control = c.Resolve<ClientSettingsSO::Control>();
        return Keeping(std::make_unique<OrderManager>(OrderManager::Services{*session, *manager, *field, *scene, *marks,
                                                                             control->_radiusFindAllySquad, control->_radiusFindOpponentSquad}),
                       session, manager, field, scene, marks, control);
    });
}

void BindOrderEfficiencyManager(DiContainer& container) { container.BindInterfacesAndSelfTo<OrderEfficiencyManager>().AsSingle(); }

void BindReadyTracker(DiContainer& container) {
    container.Bind<BattleClientReadyTracker>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto session = c.Resolve<IBattleSession>();
        return Keeping(std::make_unique<BattleClientReadyTracker>(c.Loop(), *c.Hub(), *session), session);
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
