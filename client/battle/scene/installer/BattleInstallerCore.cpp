// The battle client's core services: the battlefield's ground queries, the UI links, the reward
// manager, the battle's statistics, squad orders and the ready tracker. The simulation side, the
// battle manager and the scene's entry object are bound in BattleInstallerSimulation.cpp.
#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/scene/BattleClientReadyTracker.h"
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/MetaModelHolder.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/settings/ClientSettingsAssets.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

// Registers the battle scope's core services, each as a single instance. A binding stores a
// factory lambda that resolves its dependencies when the service is made, so a service may name
// one that is bound later: the order manager asks for the efficiency manager. The order manager is
// built on references, and the shared pointers behind them are passed to Keeping with it. The
// exception to this late lookup is the reward manager, whose parent scope is checked while
// binding, so the application's own binding must be in place by then.
void BindBattleField(DiContainer& container) {
    container.Bind<BattleField>().AsSingle().FromMethod([](DiContainer& c) {
        // The current location's map bounds, when the application binds them.
        auto bounds = c.TryResolve<BattleField::Bounds>();
        auto world = c.Resolve<Engine::World>();
        // The bounds are copied into the optional, so only the world has to be passed to Keeping.
        // Without bound bounds the field gets nullopt, which cannot be confused with a real value.
        return Keeping(std::make_unique<BattleField>(*world, bounds ? std::optional<BattleField::Bounds>(*bounds) : std::nullopt), world);
    });
}

void BindBattleUILinks(DiContainer& container) {
    // Bound under its own class as well as the interfaces, because the win-point bars of the marks
    // resolve BattleUILinks by class.
    container.BindInterfacesAndSelfTo<BattleUILinks, DI::IInitializable, DI::IDisposable>().AsSingle().FromMethod(
        [](DiContainer& c) { return std::make_shared<BattleUILinks>(*c.Hub()); });
}

void BindBattleRewardManager(DiContainer& container) {
    // The application's, when it has one: the meta services apply the rewards through it, and the
    // battle's results must read the same record.
    if (DiContainer* parent = container.Parent(); parent && parent->HasBinding<BattleRewardManager>()) {
        // The lambda asks the parent and not its own scope, whose binding for this type is this
        // very one. Both scopes then hand out the same manager.
        container.Bind<BattleRewardManager>().AsSingle().FromMethod(
            [parent](DiContainer&) { return parent->Resolve<BattleRewardManager>(); });
        // Leaves before the second binding, so the scope has exactly one recipe for the type.
        return;
    }
    container.Bind<BattleRewardManager>().AsSingle().FromMethod([](DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto systems = c.Resolve<IBattleRewardSystems>();
        auto services = c.Resolve<BattleRewardManager::Services>();
        return Keeping(std::make_unique<BattleRewardManager>(*c.Hub(), *models, *systems, *services), models, systems);
    });
}

void BindStatisticsCollector(DiContainer& container) {
    // Reached in two ways that must give one instance: the battle manager resolves the interface,
    // the order manager the class, whose IncrementOrdersCount it calls.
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
        auto statistics = c.TryResolve<Statistics::BattleStatisticsCollector>();
        auto efficiency = c.Resolve<OrderEfficiencyManager>();
        std::function<void()> orderSent;
        // Without a collector orderSent stays an empty function. The captured plain pointer is
        // valid as long as the collector is, which is why statistics is also passed to Keeping
        // below.
        if (statistics) orderSent = [collector = statistics.get()] { collector->IncrementOrdersCount(); };
        // The services are given by position: the ally radius comes before the opponent radius, as
        // in the touch control's services, and both read the same settings.
        return Keeping(std::make_unique<OrderManager>(OrderManager::Services{*session, *manager, *field, *scene, *marks,
                                                                             control->_radiusFindAllySquad, control->_radiusFindOpponentSquad,
                                                                             std::move(orderSent), efficiency.get()}),
                       session, manager, field, scene, marks, control, statistics, efficiency);
    });
}

void BindOrderEfficiencyManager(DiContainer& container) {
    // The application's card types; a scope without them shows every efficiency as neutral.
    container.BindInterfacesAndSelfTo<OrderEfficiencyManager>().AsSingle().FromMethod([](DiContainer& c) {
        std::shared_ptr<const ISquadCardTypes> cards = c.TryResolve<ISquadCardTypes>();
        // The shared pointer itself moves into the manager, so no Keeping is used here; it is null
        // when the scope has no card types.
        return std::make_shared<OrderEfficiencyManager>(std::move(cards));
    });
}

void BindReadyTracker(DiContainer& container) {
    // NonLazy, because no other binding here asks for the tracker and it would otherwise wait for
    // a request.
    container.Bind<BattleClientReadyTracker>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto session = c.Resolve<IBattleSession>();
        return Keeping(std::make_unique<BattleClientReadyTracker>(c.Loop(), *c.Hub(), *session), session);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
