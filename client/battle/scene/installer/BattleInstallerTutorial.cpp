// The battle tutorial: the scene's flags, and the runner of the tutorial manager over the hand, the
// squad orders, the camera, the troops and their views, the scene's highlights and the current tutorial.
#include "client/battle/hand/HandController.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleTutorialPorts.h"
#include "client/battlefield/sceneui/BattleSceneUIManager.h"
#include "client/shell/contracts/Keeping.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

namespace {
// Outside the application (a scope of its own in tests) no tutorial is current.
class NoCurrentTutorial final : public ITutorialProgress {
public:
    [[nodiscard]] std::optional<int32_t> CurrentTutorialIndex() const override { return std::nullopt; }
};
}  // namespace

void BindBattleTutorial(DiContainer& container) {
    container.BindInterfacesAndSelfTo<SceneFlags, IBattleFlags>().AsSingle().FromMethod([](DiContainer&) { return std::make_shared<SceneFlags>(); });
    container.BindInterfacesAndSelfTo<BattleTutorialRunner, DI::ITickable>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto hub = c.Hub();
        auto session = c.Resolve<IBattleSession>();
        auto events = c.Resolve<SimEventDispatcher>();
        auto controller = c.Resolve<HandController>();
        auto orderManager = c.Resolve<OrderManager>();
        auto manager = c.Resolve<BattleManager>();
        auto sceneUI = c.Resolve<BattleSceneUIManager>();
        auto flags = c.Resolve<SceneFlags>();
        std::shared_ptr<ITutorialProgress> progress = c.TryResolve<ITutorialProgress>();
        if (!progress) progress = std::make_shared<NoCurrentTutorial>();
        auto hand = std::make_shared<HandControllerTutorialHand>(*controller);
        auto orders = std::make_shared<OrderManagerTutorialOrders>(*orderManager);
        auto camera = std::make_shared<CameraControlTutorialCamera>(c.TryResolve<CameraControl>());
        auto troops = std::make_shared<BattleManagerTutorialTroops>(*manager);
        auto views = std::make_shared<TroopViewsTutorial>(*flags);
        return Keeping(std::make_unique<BattleTutorialRunner>(
                           *session, *manager, BattleTutorialManager::Services{*hub, *events, *hand, *orders, *camera, *troops, *views, *sceneUI, *progress}),
                       session, events, controller, orderManager, manager, sceneUI, flags, progress, hand, orders, camera, troops, views);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
