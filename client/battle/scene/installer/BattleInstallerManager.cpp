// The battle manager and the simulation's callbacks into it.
#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/battle/scene/BattleInfoStore.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleSimulationCallbacks.h"
#include "client/battle/scene/BattleSimulationUpdater.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/shell/contracts/Keeping.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

// Places the battle manager between the simulation and the scene: the callbacks receive the
// simulation's side through the dispatcher and the updater, and are given the manager to work on.
// The dependency runs from the callbacks to the manager, whose recipe never asks for them.
// Whatever the manager resolves while it is being made must not resolve the manager in turn, or
// neither could be finished.
void BindBattleManager(DiContainer& container) {
    container.BindInterfacesAndSelfTo<BattleManager, DI::ITickable, DI::IDisposable, Troops::ITroopRegistry, IArmyModel>().AsSingle().FromMethod(
        [](DiContainer& c) {
            auto game = c.Resolve<IBattleGameInfo>();
            auto session = c.Resolve<IBattleSession>();
            auto meta = c.Resolve<IBattleMetaServices>();
            auto statistics = c.Resolve<IBattleStatisticsCollector>();
            // The cues lead to the animal director, which needs this manager. They fetch that
            // director through a function when it is wanted, and so can be made here first.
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
            // Asked for first, so the manager exists before the hand below, whose own recipe
            // resolves it too.
            auto manager = c.Resolve<BattleManager>();
            auto game = c.Resolve<IBattleGameInfo>();
            auto session = c.Resolve<IBattleSession>();
            auto player = c.Resolve<IBattlePlayerSource>();
            auto spells = c.Resolve<ISpellViews>();
            auto hand = c.Resolve<IHandTutorialLock>();
            auto tutorials = c.Resolve<ITutorialSettingsSource>();
            auto dispatcher = c.Resolve<SimEventDispatcher>();
            auto updater = c.Resolve<BattleSimulationUpdater>();
            // The loop and the hub come from the scope itself and are not passed to Keeping; the
            // nine resolved services are.
            return Keeping(std::make_unique<BattleSimulationCallbacks>(BattleSimulationCallbacks::Services{
                               c.Loop(), *c.Hub(), *manager, *game, *session, *player, *spells, *hand, *tutorials, *dispatcher, *updater}),
                           manager, game, session, player, spells, hand, tutorials, dispatcher, updater);
        });
}

}  // namespace Halvrek::Client::Battle::Bindings
