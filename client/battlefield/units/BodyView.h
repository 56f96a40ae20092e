#pragma once
// The view script of every entity with a body that shows effects (units, commanders, traps, portals,
// towers): waits for the spawner view beside it to have its model, then creates the body's effect
// controller, feeds it every rendered frame and forwards the body's events to it. It also anchors the
// body's floating heal numbers.
#include <memory>

#include "client/battlefield/views/HealthChanges.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/TroopData.h"
#include "client/battlefield/views/VisualEffects.h"

namespace Halvrek::Client {
class EffectsAudioController;
}

namespace Halvrek::Client::Battle {

class GroundDirector;
class IUnitEffectsSource;

class BodyView final : public SimulationCallbacks<BodyView>, public IMarkOwnable {
public:
    BodyView() = default;
    BodyView(const BodyView& other) : SimulationCallbacks<BodyView>(other) {}

    // Called by the ground zones when the body enters or leaves one.
    void OnChangeGroundType(GroundType groundType);

    [[nodiscard]] Engine::Transform* GetOwnerTransform() const override { return gameObject().IsDestroyed() ? nullptr : &transform(); }
    [[nodiscard]] Engine::Vector3 GetShowPosition() const override { return transform().position(); }

    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] bool IsLocal() const { return isLocal_; }
    [[nodiscard]] BaseVFXController* Controller() const { return vfxController_.get(); }

    // One rendered frame over the verified frame.
    void UpdateView(const SimKit::Frame& verified);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { events_.Clear(); }

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override { UpdateView(game.VerifiedFrame()); }

private:
    void TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity);

    std::shared_ptr<ITroopHealthChanges> healthChanges_;
    std::shared_ptr<EffectsAudioController> effectsAudio_;
    std::shared_ptr<BaseSceneObjectsPool> pool_;
    std::shared_ptr<Troops::ITroopRegistry> registry_;
    std::shared_ptr<IUnitEffectsSource> effectsSource_;
    std::shared_ptr<IUnitVfxProvider> vfxProvider_;
    std::shared_ptr<GroundDirector> groundDirector_;
    std::shared_ptr<IBodyVFXControllers> buildingControllers_;
    ViewSubscriptions events_;
    const SimEntityView* entityView_ = nullptr;
    bool isInitialized_ = false;
    bool isLocal_ = false;
    std::unique_ptr<BaseVFXController> vfxController_;
};

}  // namespace Halvrek::Client::Battle
