#pragma once
// The trap's view (its model by card code, hidden from the opponent while the trap is invisible, its
// trigger animation and effect) and the spawn holder's view (the holder's building zones shown as
// pooled markers while the player places a card).
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/views/BuildingZoneMarker.h"
#include "sim/schema/components/BuildingZone.h"

namespace Halvrek::Client::Battle {

class TrapLinks final : public Engine::Cloneable<TrapLinks> {
public:
    ChildRef<Engine::Animator> _animator;
    EffectsRoots _effectSettings;
    [[nodiscard]] Engine::Animator* Animator() const { return _animator.Resolve(gameObject()); }
    [[nodiscard]] const EffectsRoots& Roots() const { return _effectSettings; }
    [[nodiscard]] Engine::Transform* GroundEffectRoot() const { return _effectSettings.GroundEffectRoot.Resolve(gameObject()); }
};

class TrapAnimatorController {
public:
    static constexpr const char* TriggeredName = "IsTriggered";
    explicit TrapAnimatorController(Engine::Animator* animator) : animator(animator) {}
    void OnTriggered() {
        if (Engine::Animator* a = animator.Get()) a->SetTrigger(TriggeredName);
    }

private:
    Engine::Ref<Engine::Animator> animator;
};

// The trap's death effect, played like a building's.
class TrapVFXController final : public BaseBuildingVFXController {
public:
    using BaseBuildingVFXController::BaseBuildingVFXController;
};

class TrapView final : public SimulationCallbacks<TrapView>, public ISpawnerView {
public:
    static constexpr const char* TemplateSuffix = "_prefab";

    TrapView() = default;
    TrapView(const TrapView& other) : SimulationCallbacks<TrapView>(other) {}

    [[nodiscard]] bool IsInited() const override { return isInitialized; }
    [[nodiscard]] std::string GetViewCode() const override { return viewCode; }
    [[nodiscard]] Engine::Transform* GetViewTransform() const override;

    void UpdateFromFrame(const SimKit::Frame& frame);
    [[nodiscard]] TrapLinks* Links() const { return links.Get(); }
    // The warmed effect its trigger plays; none when its unit effects name none or it was not warmed.
    [[nodiscard]] const Effects::VisualEffectWithAutocomplete* TriggeredEffectTemplate() const { return triggeredVFXTemplate; }
    void Start() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override { UpdateFromFrame(game.VerifiedFrame()); }

private:
    void Initialize(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void OnTriggered();

    std::shared_ptr<IViewTemplateLoader> assets;
    std::shared_ptr<IBattleVfxProvider> battleVfxProvider;
    std::shared_ptr<IUnitEffectKeys> settingsProvider;
    std::shared_ptr<BaseSceneObjectsPool> pool;
    ViewSubscriptions events;
    std::string viewCode;
    bool isInitialized = false;
    Engine::Ref<Engine::GameObject> view;
    Engine::Ref<TrapLinks> links;
    std::unique_ptr<TrapAnimatorController> animatorController;
    Effects::VisualEffectWithAutocomplete* triggeredVFXTemplate = nullptr;
};

class SpawnHolderView final : public SimulationCallbacks<SpawnHolderView> {
public:
    static constexpr const char* BuildingZoneTemplateKey = "Main/MapBuildingZone";

    SpawnHolderView() = default;
    SpawnHolderView(const SpawnHolderView& other) : SimulationCallbacks<SpawnHolderView>(other) {}

    void UpdateFromFrame(const SimKit::Frame& frame);
    // The placement shows the zones while the player places a card and hides them after.
    void ShowBuildingZones(bool status);
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] const std::vector<Systems::BuildingZone>& CurrentBuildingZones() const { return currentBuildingZones; }
    [[nodiscard]] size_t MarkerCount() const { return buildingZoneViews.size(); }

    void Start() override;
    void OnDestroy() override { events.Clear(); }

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override { UpdateFromFrame(game.VerifiedFrame()); }

private:
    void ReturnMarkers();

    std::shared_ptr<IViewTemplateLoader> assets;
    std::shared_ptr<BaseSceneObjectsPool> pool;
    std::shared_ptr<IBattleLocationHeights> settingsProvider;
    bool isInitialized = false;
    float averageZHeight = 0;
    std::vector<Systems::BuildingZone> currentBuildingZones;
    ViewSubscriptions events;
    std::vector<Engine::Ref<Engine::Component>> buildingZoneViews;
    bool buildingZonesStatus = false;
};

}  // namespace Halvrek::Client::Battle
