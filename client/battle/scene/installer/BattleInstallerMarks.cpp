// The battlefield's marks and health numbers, flag statuses, animals, troop indicators, the ground and
// the battle manager's presentation cues.
#include "client/battle/assets/BattlePool.h"
#include "client/battle/hud/HudWidgets.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleSettingsInstaller.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battlefield/animals/AnimalFactory.h"
#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/scene/GroundDirector.h"
#include "client/battlefield/sceneui/SceneUIPorts.h"
#include "client/battlefield/ui/HealthChangeNumbers.h"
#include "client/battlefield/ui/TroopIndicators.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/contracts/Keeping.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

// Wires the battlefield's visual feedback, much of it around one BattleMarksDirector: the health
// numbers write to it, and the ports offer it to the hand and the order manager under narrower
// interfaces. The battle manager stands on both sides of this group. The flag statuses and the
// animals need it, while it needs the presentation cues in order to be made. The cues therefore
// look up the animal and marks directors only when called, and that delay must be kept.
void BindMarks(DiContainer& container) {
    // An adapter through which the marks director sees the UI links only as win-point bars.
    // ProviderMarkTemplates does the same for the templates provider.
    container.Bind<UILinksWinPointsBars>().AsSingle().FromMethod([](DiContainer& c) {
        auto links = c.Resolve<BattleUILinks>();
        return Keeping(std::make_unique<UILinksWinPointsBars>(*links), links);
    });
    container.Bind<ProviderMarkTemplates>().AsSingle().FromMethod([](DiContainer& c) {
        auto templates = c.Resolve<TemplatesProvider>();
        return Keeping(std::make_unique<ProviderMarkTemplates>(*templates), templates);
    });
    // Bound as its own class too, because the ports, the health numbers, the cues and the main
    // panel resolve it by class.
    container.BindInterfacesAndSelfTo<BattleMarksDirector, IHealthChangeMarks, IRewardWinPointsMarks, DI::IInitializable, DI::IDisposable>()
        .AsSingle()
        .FromMethod([](DiContainer& c) {
            auto world = c.Resolve<Engine::World>();
            auto pool = c.Resolve<BattlePool>();
            auto templates = c.Resolve<ProviderMarkTemplates>();
            auto bars = c.Resolve<UILinksWinPointsBars>();
            auto tweens = c.Resolve<Engine::TweenManager>();
            return Keeping(std::make_unique<BattleMarksDirector>(*world, *pool, *templates, *c.Hub(), *bars, *tweens), world, pool, templates,
                           bars, tweens);
        });
    // One adapter serves three interfaces: the hand controller takes ICardPlayMarks, the order
    // manager IOrderMarks. It is bound to the interfaces only, so its class cannot be resolved.
    container.BindInterfacesTo<BattleMarksPorts, ICardPlayMarks, IOrderMarks, Screens::IBattleMarksUIRoot>().AsSingle().FromMethod(
        [](DiContainer& c) {
            auto marks = c.Resolve<BattleMarksDirector>();
            return Keeping(std::make_unique<BattleMarksPorts>(*marks), marks);
        });
}

void BindHealthChanges(DiContainer& container) {
    container.BindInterfacesAndSelfTo<HealthChangeViewController, ITroopHealthChanges, DI::IDisposable>().AsSingle().FromMethod(
        [](DiContainer& c) {
            auto marks = c.Resolve<BattleMarksDirector>();
            auto views = c.Resolve<BattleViewSettings>();
            // The controller is given the marks part of the view settings, so the settings object
            // goes to Keeping along with the director.
            return Keeping(std::make_unique<HealthChangeViewController>(c.Loop(), *marks, views->marks), marks, views);
        });
}

void BindFlagStatuses(DiContainer& container) {
    container.Bind<Hud::FlagStatusesController>().AsSingle().FromMethod([](DiContainer& c) {
        auto manager = c.Resolve<BattleManager>();
        BattleManager* m = manager.get();
        // The team is asked for at each call and not stored, so the controller can be made before
        // the local player's team is known. The manager passed to Keeping keeps the captured
        // pointer valid.
        return Keeping(std::make_unique<Hud::FlagStatusesController>([m] { return m->GetLocalPlayerIdTeam(); }), manager);
    });
}

void BindAnimals(DiContainer& container) {
    // The animal director below resolves this factory, and both are NonLazy; whichever is made
    // first, the factory is a single instance.
    container.BindInterfacesAndSelfTo<AnimalFactory>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto templates = c.Resolve<SceneTemplates>();
        auto factory = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<AnimalFactory>(*templates, *factory), templates, factory);
    });
    container.BindInterfacesAndSelfTo<BattleAnimalDirector, IAnimalProvider, DI::IInitializable, DI::ITickable, DI::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromMethod([](DiContainer& c) {
            auto manager = c.Resolve<BattleManager>();
            // Shows the director only the manager's run state. The adapter refers to the manager,
            // so both are passed to Keeping.
            auto state = std::make_shared<BattleManagerRunState>(*manager);
            auto frames = c.Resolve<SessionFrames>();
            auto views = c.Resolve<BattleViewSettings>();
            auto factory = c.Resolve<AnimalFactory>();
            auto random = c.Resolve<IClientRandom>();
            auto world = c.Resolve<Engine::World>();
            auto tweens = c.Resolve<Engine::TweenManager>();
            // The animal settings are given as a plain pointer owned by the view settings, which
            // is why views is among the kept pointers.
            return Keeping(std::make_unique<BattleAnimalDirector>(BattleAnimalDirector::Services{*state, *frames, views->animals.get(), *factory,
                                                                                                   *random, *world, *tweens}),
                           manager, state, frames, views, factory, random, world, tweens);
        });
}

void BindTroopIndicators(DiContainer& container) {
    container.BindInterfacesAndSelfTo<TroopIndicatorDirector, ITroopIndicationProvider, DI::ITickable>().AsSingle().NonLazy().FromMethod(
        [](DiContainer& c) {
            auto pool = c.Resolve<BattlePool>();
            auto templates = c.Resolve<SceneTemplates>();
            // The banner icons are handed over as a shared pointer, so they need no place in
            // Keeping, unlike the pool and the templates, which go in as references.
            return Keeping(std::make_unique<TroopIndicatorDirector>(*pool, *templates, c.Resolve<IBannerIcons>()), pool, templates);
        });
}

void BindGround(DiContainer& container) {
    // NonLazy, since no other binding here resolves the ground.
    container.Bind<GroundDirector>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto views = c.Resolve<BattleViewSettings>();
        return Keeping(std::make_unique<GroundDirector>(*world, views->ground), world);
    });
}

void BindPresentationCues(DiContainer& container) {
    container.BindInterfacesTo<BattleSceneCues, IBattlePresentationCues>().AsSingle().FromMethod([](DiContainer& c) {
        // Audio is optional: without a controller the cues get a null pointer for it. The camera
        // slot and the world are required.
        auto audio = c.TryResolve<BackgroundAudioController>();
        auto camera = c.Resolve<CameraControlSlot>();
        auto world = c.Resolve<Engine::World>();
        // The lambdas below outlive this call, so they hold the scope's address, and the container
        // must still exist whenever a cue uses them.
        DiContainer* scope = &c;
        // Resolving the animal director here would close a circle: manager, cues, animal director,
        // manager. The functions put that off until a cue needs it. They return references after
        // their temporary shared pointer is gone, so they rely on both directors being single
        // instances held by the container. The camera pointer, in contrast, is read from the slot
        // now.
        return Keeping(std::make_unique<BattleSceneCues>(BattleSceneCues::Services{
                           audio.get(), camera->control.Get(), [scope]() -> BattleAnimalDirector& { return *scope->Resolve<BattleAnimalDirector>(); },
                           [scope]() -> BattleMarksDirector& { return *scope->Resolve<BattleMarksDirector>(); }, *world}),
                       audio, camera, world);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
