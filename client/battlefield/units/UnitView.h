#pragma once
// The view script of every soldier entity (a Unit): picks and places the soldier's model from the unit
// provider, paints it in its side's materials, drives its animator, death and visual controllers, plays
// its movement, hit and death sounds, hides it while its squad is invisible to the opponent and, by
// chance, leaves the dead body lying on the ground. It is the spawner view of the body view beside it.
#include <memory>
#include <optional>
#include <string>

#include "client/battlefield/units/UnitAnimatorController.h"
#include "client/battlefield/units/UnitControllers.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/SpawnerView.h"
#include "client/battlefield/views/TroopData.h"

namespace Halvrek::Client {
class BattleAudioController;
class AttachedSound;
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

class UnitView final : public SimulationCallbacks<UnitView>, public ISpawnerView {
public:
    // Squared speed above which the soldier's movement sound plays.
    static constexpr float MovementSoundThreshold = 0.1f;

    UnitView() = default;
    UnitView(const UnitView& other) : SimulationCallbacks<UnitView>(other) {}

    // ISpawnerView
    [[nodiscard]] bool IsInited() const override { return model_ && !model_.IsDestroyed(); }
    [[nodiscard]] std::string GetViewCode() const override { return unitCode_; }
    [[nodiscard]] Engine::Transform* GetViewTransform() const override { return model_ ? &model_->transform() : nullptr; }

    [[nodiscard]] bool IsInit() const { return isInit_; }
    [[nodiscard]] bool IsLocalTeam() const { return isLocalTeam_; }
    [[nodiscard]] bool StaysOnGroundAfterDeath() const { return stayOnGroundAfterDeath_; }
    [[nodiscard]] Engine::GameObject* Model() const { return model_.Get(); }
    [[nodiscard]] UnitAnimatorController* Animator() const { return animatorController_.get(); }
    [[nodiscard]] UnitVisualController* Visual() const { return unitVisualController_.get(); }

    // One rendered frame over the session's frames.
    void UpdateView(const SimKit::Frame& verified, const SimKit::Frame& predicted, float deltaTime);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    bool TryInitialize(const SimKit::Frame& verified, const SimKit::Frame& predicted, SimKit::EntityHandle entity);
    void UpdateModelVisibility(const SimKit::Frame& verified, SimKit::EntityHandle entity);
    void UpdateMovementSound(const SimKit::Frame& verified, SimKit::EntityHandle entity);
    [[nodiscard]] const SimKit::Frame* EventFrame(const SimKit::SessionEvent& e) const;
    void OnHit(const SimKit::SessionEvent& e, bool melee);
    void OnDead();

    std::shared_ptr<Troops::ITroopRegistry> registry_;
    std::shared_ptr<BattleAudioController> audio_;
    std::shared_ptr<IUnitCardViews> cardViews_;
    std::shared_ptr<IBattleUnitProvider> unitProvider_;
    ViewSubscriptions events_;
    const SimEntityView* entityView_ = nullptr;
    bool isLocalTeam_ = false;
    std::string unitCode_;
    Engine::Ref<Engine::GameObject> model_;
    UnitLinks* unitLinks_ = nullptr;
    std::unique_ptr<UnitAnimatorController> animatorController_;
    std::unique_ptr<UnitDeathController> deathController_;
    std::unique_ptr<UnitVisualController> unitVisualController_;
    AttachedSound* movementSound_ = nullptr;
    bool isInit_ = false;
    bool stayOnGroundAfterDeath_ = false;
    bool dead_ = false;
};

}  // namespace Halvrek::Client::Battle
