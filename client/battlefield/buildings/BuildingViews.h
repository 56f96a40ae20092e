#pragma once
// Portals and towers on the battlefield: the building view spawns the model from the battle's unit
// provider under the entity's object, plays its hit and destruction animations on the simulation's
// events, switches parts off when the building is destroyed and leaves the model on the field when the
// entity's object goes. The building's effect controller plays its death effect.
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/SpawnerView.h"
#include "platform/engine/Animation.h"

namespace Halvrek::Client::Battle {

class TroopView;

// Whether the battle runs (the battle manager's state).
class IBattleRunState {
public:
    virtual ~IBattleRunState() = default;
    [[nodiscard]] virtual bool IsBattleRunning() const = 0;
};

class BattleManager;
// The port over the battle manager's state.
class BattleManagerRunState final : public IBattleRunState {
public:
    explicit BattleManagerRunState(const BattleManager& manager) : manager_(manager) {}
    [[nodiscard]] bool IsBattleRunning() const override;

private:
    const BattleManager& manager_;
};

// Where a model's effects play.
struct EffectsRoots {
    ChildRef<Engine::Transform> GroundEffectRoot;
};

class BaseBuildingLinks : public Engine::Component {
public:
    ChildRef<Engine::Animator> _animator;
    EffectsRoots effectRoots;
    ChildRefs<Engine::Transform> _objectsForDisableOnDestruction;

    [[nodiscard]] Engine::Animator* Animator() const { return _animator.Resolve(gameObject()); }
    [[nodiscard]] const EffectsRoots& Roots() const { return effectRoots; }
    [[nodiscard]] Engine::Transform* GroundEffectRoot() const { return effectRoots.GroundEffectRoot.Resolve(gameObject()); }
    [[nodiscard]] std::vector<Engine::Transform*> ObjectsForDisableOnDestruction() const {
        return ResolveAll(gameObject(), _objectsForDisableOnDestruction);
    }
};
class PortalBuildingLinks final : public Engine::Cloneable<PortalBuildingLinks, BaseBuildingLinks> {};
class TowerBuildingLinks final : public Engine::Cloneable<TowerBuildingLinks, BaseBuildingLinks> {};

class BaseBuildingAnimatorController {
public:
    explicit BaseBuildingAnimatorController(Engine::Animator* animator);
    virtual ~BaseBuildingAnimatorController() = default;
    void OnTakeDamage();
    void OnDestroyed();

private:
    Engine::Ref<Engine::Animator> animator;
    int onTakeDamageHash;
    int isDestroyedHash;
};
class PortalAnimatorController final : public BaseBuildingAnimatorController {
public:
    using BaseBuildingAnimatorController::BaseBuildingAnimatorController;
};
class TowerAnimatorController final : public BaseBuildingAnimatorController {
public:
    using BaseBuildingAnimatorController::BaseBuildingAnimatorController;
};

// Plays a building's (or a trap's) death effect at its ground effect root; nothing else of the unit
// effect controls applies to it.
class BaseBuildingVFXController {
public:
    BaseBuildingVFXController(Engine::Transform* groundEffectRoot, const std::string& deathEffectKey, BaseSceneObjectsPool& battlePool,
                              const IBattleVfxProvider& battleVfxProvider);
    virtual ~BaseBuildingVFXController() = default;
    void HideEffects() {}
    void PlayDeathEffect();
    [[nodiscard]] bool HasDeathEffect() const { return deathVFXTemplate != nullptr; }

private:
    Engine::Ref<Engine::Transform> groundEffectRoot;
    BaseSceneObjectsPool& battlePool;
    Effects::VisualEffectWithAutocomplete* deathVFXTemplate = nullptr;
};
class PortalVFXController final : public BaseBuildingVFXController {
public:
    using BaseBuildingVFXController::BaseBuildingVFXController;
};
class TowerVFXController final : public BaseBuildingVFXController {
public:
    using BaseBuildingVFXController::BaseBuildingVFXController;
};

// The base of the portal and tower views; a kind names its model and its links.
class BaseBuildingView : public SimulationCallbacks<BaseBuildingView>, public ISpawnerView {
public:
    BaseBuildingView() = default;
    BaseBuildingView(const BaseBuildingView& other) : SimulationCallbacks<BaseBuildingView>(other) {}

    [[nodiscard]] bool IsInited() const final { return isInitialized; }
    [[nodiscard]] std::string GetViewCode() const final { return ViewTemplateKey(); }
    [[nodiscard]] Engine::Transform* GetViewTransform() const final;
    [[nodiscard]] virtual std::string ViewTemplateKey() const { return {}; }
    virtual void SetLinksOnCreateView() {}
    virtual void UpdateHealth(float /*health*/) {}

    void UpdateFromFrame(const SimKit::Frame& frame);
    [[nodiscard]] bool IsSpawned() const { return viewSpawned; }
    [[nodiscard]] int32_t IdTeam() const { return idTeam; }
    [[nodiscard]] BaseBuildingLinks* Links() const { return buildingLinks.Get(); }

    void Start() override;
    void OnDisable() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override { UpdateFromFrame(game.VerifiedFrame()); }
    template <class TLinks, class TAnimator>
    void TakeLinks() {
        Engine::GameObject* model = view.Get();
        TLinks* links = model == nullptr ? nullptr : model->GetComponent<TLinks>();
        buildingLinks = Engine::Ref<BaseBuildingLinks>(links);
        animatorController = std::make_unique<TAnimator>(links == nullptr ? nullptr : links->Animator());
    }

private:
    [[nodiscard]] TroopView* Troop() const;
    void OnDead();

    std::shared_ptr<IBattleUnitProvider> battleUnitProvider;
    std::shared_ptr<IBattleWarmState> battleResourceWarmer;
    std::shared_ptr<IBattleRunState> battleManager;
    ViewSubscriptions events;
    bool isInitialized = false;
    bool viewSpawned = false;
    bool sideShown = false;  // the model's picture took the side's colour
    int32_t idTeam = 0;
    Engine::Ref<Engine::GameObject> view;
    Engine::Ref<BaseBuildingLinks> buildingLinks;
    std::shared_ptr<BaseBuildingAnimatorController> animatorController;
};

class PortalView final : public BaseBuildingView {
public:
    static constexpr const char* TemplateKey = "base-portal_prefab";
    [[nodiscard]] std::string ViewTemplateKey() const override { return TemplateKey; }
    void SetLinksOnCreateView() override { TakeLinks<PortalBuildingLinks, PortalAnimatorController>(); }
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PortalView>(*this); }
};

class TowerView final : public BaseBuildingView {
public:
    static constexpr const char* TemplateKey = "base-tower_prefab";
    [[nodiscard]] std::string ViewTemplateKey() const override { return TemplateKey; }
    void SetLinksOnCreateView() override { TakeLinks<TowerBuildingLinks, TowerAnimatorController>(); }
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TowerView>(*this); }
};

}  // namespace Halvrek::Client::Battle
