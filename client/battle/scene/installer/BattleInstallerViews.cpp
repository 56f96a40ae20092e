// The battlefield's views: the scene UI manager, the spell, unit and ambient effects and the selection rings.
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleSettingsInstaller.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battle/scene/installer/UnitEffectPorts.h"
#include "client/battle/assets/BattleResourceWarmer.h"
#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/effects/AmbientEffects.h"
#include "client/battlefield/effects/AuraView.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/effects/RangeEffectRings.h"
#include "client/battlefield/sceneui/BattleSceneUIManager.h"
#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleProviders.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

void BindSceneUIManager(DiContainer& container) {
    container.Bind<SessionFrames>().AsSingle().FromMethod([](DiContainer& c) {
        auto session = c.Resolve<IBattleSession>();
        return Keeping(std::make_unique<SessionFrames>(*session), session);
    });
    // One manager stands behind all these interfaces, so the order, card play and tutorial ports
    // reach the same object. BindBattleTutorial resolves the class itself, so the self binding is
    // needed as well.
    container.BindInterfacesAndSelfTo<BattleSceneUIManager, DI::IInitializable, DI::ITickable, DI::IDisposable, ISquadOrderArrows,
                                      IOrderTrajectories, IOrderScene, ICardPlaySceneUI, ITutorialSceneHighlights>()
        .AsSingle()
        .FromMethod([](DiContainer& c) {
            auto frames = c.Resolve<SessionFrames>();
            auto manager = c.Resolve<BattleManager>();
            // Made here and bound nowhere, so the Keeping list below is its only owner once the
            // lambda returns. Left out of that list, it would leave the manager with a dangling
            // reference.
            auto troops = std::make_shared<BattleManagerTroops>(*manager);
            auto game = c.Resolve<IBattleGameInfo>();
            auto sceneUI = c.Resolve<BattleSceneUISO>();
            auto views = c.Resolve<BattleViewSettings>();
            auto effects = c.Resolve<Effects::VisualEffectProvider>();
            auto pool = c.Resolve<BattlePool>();
            auto templates = c.Resolve<SceneTemplates>();
            auto world = c.Resolve<Engine::World>();
            auto tweens = c.Resolve<Engine::TweenManager>();
            // locations and tweens go in as raw pointers, most of the rest by reference. locations
            // is reached through the view settings, so it is views that has to be kept for it.
            return Keeping(std::make_unique<BattleSceneUIManager>(BattleSceneUIManager::Services{
                               *c.Hub(), *frames, *troops, *game, *sceneUI, views->locations.get(), *effects, *pool, *templates, *world, tweens.get()}),
                           frames, manager, troops, game, sceneUI, views, effects, pool, templates, world, tweens);
        });
}

void BindSpellViews(DiContainer& container) {
    // The spell views and the trap views take the warmed effect templates through it.
    container.BindInterfacesAndSelfTo<VfxProviderTemplates, IBattleVfxProvider>().AsSingle().FromMethod([](DiContainer& c) {
        auto vfx = c.Resolve<BattleVfxProvider>();
        return Keeping(std::make_unique<VfxProviderTemplates>(*vfx), vfx);
    });
    container.BindInterfacesAndSelfTo<SpellsViewDirector, ISpellViews>().AsSingle().FromMethod([](DiContainer& c) {
        auto cards = c.Resolve<ICardPrototypes>();
        // Making the spell views makes the ambient director too, so a scope that uses
        // BindSpellViews also needs BindAmbientDirector.
        auto ambient = c.Resolve<AmbientDirector>();
        auto sounds = c.Resolve<IEffectSounds>();
        // Resolved by its concrete type, here and in BindBuildingViews, so the binding above must
        // keep its self part and not only IBattleVfxProvider.
        auto vfx = c.Resolve<VfxProviderTemplates>();
        auto pool = c.Resolve<BattlePool>();
        return Keeping(std::make_unique<SpellsViewDirector>(*cards, *ambient, *sounds, *vfx, *pool), cards, ambient, sounds, vfx, pool);
    });
}

void BindUnitEffects(DiContainer& container) {
    // The body views' effects: warmed one-shot templates and lasting-effect processors.
    container.BindInterfacesTo<WarmedUnitEffects, IUnitVfxProvider>().AsSingle().FromMethod([](DiContainer& c) {
        auto vfx = c.Resolve<BattleVfxProvider>();
        // Built on the same BattleVfxProvider as VfxProviderTemplates, so unit effects and spell
        // effects share one warmed provider.
        return Keeping(std::make_unique<WarmedUnitEffects>(*vfx), vfx);
    });
}

namespace {

// The squads' views find their troop records in the battle manager.
class ManagerTroopLookup final : public ITroopLookup {
public:
    explicit ManagerTroopLookup(BattleManager& manager) : manager_(manager) {}
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetSquadByEntityRef(SimKit::EntityHandle entityRef) const override {
        return manager_.GetSquadByEntityRef(entityRef);
    }

private:
    BattleManager& manager_;
};

// A squad that carries an aura gets the aura view beside its squad view, injected from the battle scene.
class SceneSquadAuraViews final : public ISquadAuraViews {
public:
    explicit SceneSquadAuraViews(DiContainer& scene) : scene_(scene) {}
    void AddAuraView(Engine::GameObject& squadObject) override {
        // An object that already has the view is left as it is, so a repeated call neither stacks
        // a second AuraView nor injects the first one again.
        if (squadObject.GetComponent<AuraView>() != nullptr) return;
        // The component is added and injected in one statement, so the caller doesn't get the
        // object back with an aura view that lacks its dependencies.
        squadObject.AddComponent<AuraView>().InjectDependencies(scene_);
    }

private:
    // The container holds this object, so only a plain reference points back to it; owning the
    // container here would make a cycle.
    DiContainer& scene_;
};

}  // namespace

void BindBuildingViews(DiContainer& container) {
    // The squads' views: their troop records and the aura views of squads that carry an aura.
    container.BindInterfacesTo<ManagerTroopLookup, ITroopLookup>().AsSingle().FromMethod([](DiContainer& c) {
        auto manager = c.Resolve<BattleManager>();
        return Keeping(std::make_unique<ManagerTroopLookup>(*manager), manager);
    });
    // No Keeping is needed: the adapter resolves nothing when it is made and refers only to the
    // container itself.
    container.BindInterfacesTo<SceneSquadAuraViews, ISquadAuraViews>().AsSingle().FromMethod(
        [](DiContainer& c) { return std::make_shared<SceneSquadAuraViews>(c); });
    // The portal and tower views: the warmer's state, the battle's state and their body effects.
    container.BindInterfacesTo<BattleWarmerState, IBattleWarmState>().AsSingle().FromMethod([](DiContainer& c) {
        // Resolving the warmer also makes the unit, projectile, vfx and aura providers it works
        // on, if nothing has asked for them yet.
        auto warmer = c.Resolve<BattleResourceWarmer>();
        return Keeping(std::make_unique<BattleWarmerState>(*warmer), warmer);
    });
    container.BindInterfacesTo<BattleManagerRunState, IBattleRunState>().AsSingle().FromMethod([](DiContainer& c) {
        auto manager = c.Resolve<BattleManager>();
        return Keeping(std::make_unique<BattleManagerRunState>(*manager), manager);
    });
    // The auras' views take their effects from the aura provider's warmed instances.
    container.BindInterfacesTo<ResourceProviderPort<IBattleAuraProvider>, IBattleAuraProvider>().AsSingle().FromMethod([](DiContainer& c) {
        // BindProviders binds the concrete BattleAuraProvider without this interface, so asking
        // for IBattleAuraProvider gives the port, while the warmer works on the provider behind
        // it.
        auto auras = c.Resolve<BattleAuraProvider>();
        return Keeping(std::make_unique<ResourceProviderPort<IBattleAuraProvider>>(*auras), auras);
    });
    // The projectiles' views take their bodies from the projectile provider's warmed instances.
    container.BindInterfacesTo<ResourceProviderPort<IBattleProjectileProvider>, IBattleProjectileProvider>().AsSingle().FromMethod(
        [](DiContainer& c) {
            // The same arrangement as for the auras: the interface resolves to the port, the class
            // to the provider that the warmer is given.
            auto projectiles = c.Resolve<BattleProjectileProvider>();
            return Keeping(std::make_unique<ResourceProviderPort<IBattleProjectileProvider>>(*projectiles), projectiles);
        });
    container.BindInterfacesTo<BuildingEffectControllers, IBodyVFXControllers>().AsSingle().FromMethod([](DiContainer& c) {
        auto pool = c.Resolve<BattlePool>();
        // This is the single object bound in BindSpellViews, so the buildings' effects need that
        // function to have been called for the scope too.
        auto vfx = c.Resolve<VfxProviderTemplates>();
        return Keeping(std::make_unique<BuildingEffectControllers>(*pool, *vfx), pool, vfx);
    });
}

void BindAmbientDirector(DiContainer& container) {
    // SpellsViewDirector resolves the class itself, so the self binding has to stay beside
    // DI::IDisposable.
    container.BindInterfacesAndSelfTo<AmbientDirector, DI::IDisposable>().AsSingle().FromMethod([](DiContainer& c) {
        auto views = c.Resolve<BattleViewSettings>();
        auto cards = c.Resolve<ICardPrototypes>();
        auto routines = c.Resolve<Tasks::StepRoutines>();
        auto world = c.Resolve<Engine::World>();
        // Only the ambient part of the view settings is passed on, but the whole settings object
        // is kept, since that part lives inside it.
        return Keeping(std::make_unique<AmbientDirector>(views->ambient, *cards, *routines, *world), views, cards, routines, world);
    });
}

void BindSelectionRings(DiContainer& container) {
    // Bound without its self part, so the rings can be resolved as ISelectionRings but not as
    // Effects::RangeEffectRings.
    container.BindInterfacesTo<Effects::RangeEffectRings, ISelectionRings>().AsSingle().FromMethod([](DiContainer& c) {
        auto pool = c.Resolve<BattlePool>();
        auto templates = c.Resolve<SceneTemplates>();
        return Keeping(std::make_unique<Effects::RangeEffectRings>(*pool, *templates), pool, templates);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
