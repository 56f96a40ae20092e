// Touch input, the camera control and the hand.
#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/hand/HandController.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/input/FingerGestures.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/input/TouchControl.h"
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/ui/ConductorUI.h"
#include "platform/ui/CanvasLayout.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

// Wires the path from a finger to the battle. The gestures read the world's input, the touch
// control reads the gestures and acts on troops, orders, camera and ground, and the hand reads the
// touch control through its pointers. Small adapters made inside the lambdas fit the battle
// manager, the order manager and the field to what the touch control expects. The dependencies run
// one way, from the hand to the touch control to the gestures, and must stay so for the resolves
// to end.
void BindTouchControl(DiContainer& container) {
    // The gestures tick before touch input reads them.
    container.BindInterfacesAndSelfTo<FingerGestures, IFingerGestures, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        // A finger that lands on the interface (the HUD, the hand) is the interface's: the UI hit test of the
        // screen's canvases marks it, and touch input then moves no camera and starts no gesture with it. The
        // marks over squads (banners, health) are the battlefield's: a finger on a squad's banner is on the squad.
        Engine::World* hitWorld = world.get();
        // The hit test captures a plain world pointer; passing the world to Keeping covers both
        // that pointer and the reference to its input.
        return Keeping(std::make_unique<FingerGestures>(c.Loop(), world->input,
                                                        [hitWorld](Engine::Vector2 at) { return ::Halvrek::UI::IsOverScreenUI(*hitWorld, at); }),
                       world);
    });
    // NonLazy, so touch input does not depend on the hand being resolved first. Making it also
    // makes the gestures, the order manager and the camera control it resolves.
    container.BindInterfacesAndSelfTo<TouchControl, DI::IInitializable, DI::ITickable, DI::IDisposable>().AsSingle().NonLazy().FromMethod(
        [](DiContainer& c) {
            auto world = c.Resolve<Engine::World>();
            auto gestures = c.Resolve<FingerGestures>();
            auto manager = c.Resolve<BattleManager>();
            // The adapter is not bound in the container and refers to the manager, so both the
            // adapter and the manager are passed to Keeping below. The same holds for the orders
            // and the ground.
            auto troops = std::make_shared<BattleManagerTouchTroops>(*manager);
            auto orderManager = c.Resolve<OrderManager>();
            auto orders = std::make_shared<OrderManagerTouchOrders>(*orderManager);
            auto camera = c.Resolve<CameraControl>();
            auto field = c.Resolve<BattleField>();
            auto ground = std::make_shared<BattleFieldTouchGround>(*field);
            auto control = c.Resolve<ClientSettingsSO::Control>();
            return Keeping(std::make_unique<TouchControl>(TouchControl::Services{c.Loop(), world->screen, *gestures, *troops, *orders, *camera,
                                                                                 *ground, control->_radiusFindAllySquad,
                                                                                 control->_radiusFindOpponentSquad}),
                           world, gestures, manager, troops, orderManager, orders, camera, field, ground, control);
        });
}

void BindCameraControl(DiContainer& container) {
    // The slot records the camera control found in the world or added to it. The presentation cues
    // resolve the slot, while the touch control resolves the CameraControl bound below; both lead
    // to the same object.
    container.Bind<CameraControlSlot>().AsSingle().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto root = c.Resolve<BattleSceneObject>();
        auto slot = std::make_shared<CameraControlSlot>();
        slot->control = FindOrAddCameraControl(*world, *root);
        return slot;
    });
    container.Bind<CameraControl>().AsSingle().FromMethod([](DiContainer& c) {
        auto slot = c.Resolve<CameraControlSlot>();
        // Shares ownership of the slot while pointing at the control, so releasing the last such
        // pointer frees the slot and does not delete the control through this pointer. The address
        // is read once, when this binding is made: a later change of slot->control is not
        // followed.
        return std::shared_ptr<CameraControl>(slot, slot->control.Get());
    });
}

void BindHandController(DiContainer& container) {
    // The tutorial lock is the hand controller itself, so the simulation's callbacks, which
    // resolve IHandTutorialLock, reach the same hand that the main panel shows.
    container.BindInterfacesAndSelfTo<HandController, DI::ITickable, IHandTutorialLock>().AsSingle().FromMethod([](DiContainer& c) {
        auto session = c.Resolve<IBattleSession>();
        auto manager = c.Resolve<BattleManager>();
        auto field = c.Resolve<BattleField>();
        auto factory = c.Resolve<BattleUICardFactory>();
        // The hand view has not given its roots yet: the cards go under the scene root until it does.
        auto cards = std::make_shared<BattleHandCardFactory>(*factory, [](bool) -> Engine::Transform* { return nullptr; });
        auto touch = c.Resolve<TouchControl>();
        auto world = c.Resolve<Engine::World>();
        // Combines the touch control with the raw input of the world. It fills two places in the
        // services below, once as a reference and once as a pointer.
        auto pointers = std::make_shared<TouchPointers>(*touch, world->input);
        auto marks = c.Resolve<ICardPlayMarks>();
        auto sceneUI = c.Resolve<ICardPlaySceneUI>();
        auto control = c.Resolve<ClientSettingsSO::Control>();
        auto efficiency = c.Resolve<OrderEfficiencyManager>();
        auto breadcrumbs = c.TryResolve<UI::IGameStateDirector>();
        // Stays empty when the application has no game state director; otherwise each call sends a
        // CardApplied event with the code it is given.
        std::function<void(const std::string&)> cardApplied;
        if (breadcrumbs)
            cardApplied = [log = breadcrumbs.get()](const std::string& code) { log->SendEvent(UI::GameStateEventType::CardApplied, code); };
        // Factory, touch and world are not handed to the controller directly. They are passed to
        // Keeping because the cards and pointers adapters refer to them, and breadcrumbs because
        // cardApplied holds its plain pointer.
        return Keeping(std::make_unique<HandController>(HandController::Services{*c.Hub(), *session, *manager, *field, *cards, *pointers, *marks,
                                                                                 *sceneUI, control->_radiusFindOpponentSquad, pointers.get(),
                                                                                 efficiency.get(), std::move(cardApplied)}),
                       session, manager, field, factory, cards, touch, pointers, marks, sceneUI, control, efficiency, breadcrumbs, world);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
