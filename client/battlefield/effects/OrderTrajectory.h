#pragma once
// The arrow of a squad order: a line along a ballistic arc from the ordering troop to the order's target
// (a point or another troop) with a marker at its end, rebuilt every rendered frame while shown; kept
// orders fade it out and report Hide, after which its owner returns it to the pool.
#include <functional>
#include <memory>

#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Effects {

using Client::Battle::ChildRef;

class OrderProjectileTrajectory : public BasePooledObject {
public:
    enum class TypeTarget : int32_t { Empty = 0, Position = 1, Transform = 2 };
    struct TrajectorySettings {
        float _minVelocity = 0;
        float _velocityPerDistance = 0;
        float _deltaTime = 0.05f;
    };
    static constexpr float FollowSmoothTime = 0.15f;
    static constexpr float EndOfOrderSeconds = 1.0f;

    ChildRef<Engine::LineRenderer> _lineRenderer;
    Mathf::Color _targetPositionMarkerColor;
    Mathf::Color _targetMotorMarkerColor;
    ChildRef<Engine::Transform> _targetPositionMarkerTransform;
    ChildRef<Engine::Transform> _targetMotorMarkerTransform;
    ChildRef<Engine::ParticleSystem> _targetPositionMarkerParticleSystem;
    ChildRef<Engine::Transform> _targetPositionPinGO;
    float _alphaVelocity = 1;
    TrajectorySettings _trajectorySettings;
    // Raised with the owner when the arrow has faded out.
    std::function<void(const std::shared_ptr<Client::Battle::Troops::TroopData>&)> Hide;

    using BasePooledObject::Setup;
    void Setup(std::shared_ptr<Client::Battle::Troops::TroopData> ownerTroop);
    void SetTarget(Engine::Vector3 position);
    void SetTarget(std::shared_ptr<Client::Battle::Troops::TroopData> targetTroop);
    void HideAlpha();
    [[nodiscard]] float DeltaTime() const;
    [[nodiscard]] bool IsHidingAlpha() const { return hideAlpha; }
    [[nodiscard]] TypeTarget Target() const { return typeTarget; }

    // The arc's points from start to end under gravity; the last is the end.
    [[nodiscard]] static std::vector<Engine::Vector3> BuildArc(Engine::Vector3 start, Engine::Vector3 end, const TrajectorySettings& settings,
                                                               Engine::Vector3 gravity);
    // The launch velocity that takes a projectile from p to e in exactly t under gravity g.
    [[nodiscard]] static Engine::Vector3 LaunchVelocity(Engine::Vector3 p, Engine::Vector3 e, float t, Engine::Vector3 g);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<OrderProjectileTrajectory>(*this); }

private:
    void SetLineColors();
    void ResetFade();
    void FadeStep();
    [[nodiscard]] static Engine::Vector3 TroopPosition(const Client::Battle::Troops::TroopData& troop);
    Tasks::Task<void> EndOfOrder();

    bool hideAlpha = false;
    std::shared_ptr<Client::Battle::Troops::TroopData> ownerTroop;
    Engine::Vector3 ownerMotorCurrentVelocity;
    std::shared_ptr<Client::Battle::Troops::TroopData> targetTroop;
    Engine::Vector3 targetPosition;
    TypeTarget typeTarget = TypeTarget::Empty;
    RoutineHost routines_;
    Tasks::StepRoutines::RoutineId endOfOrder_ = 0;
};

}  // namespace Halvrek::Effects
