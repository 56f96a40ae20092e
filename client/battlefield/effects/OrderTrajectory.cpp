/*
 * Draws an order's arc and runs its life between two stays in the pool. Setup places the object on
 * the owner, SetTarget picks a point or a troop and restores full opacity, and Update then follows
 * the owner, rebuilds the line and moves the marker. HideAlpha starts two things side by side: the
 * fade, advanced by Update, and the EndOfOrder routine, which raises Hide. OnDisable drops the
 * routine, both troops and the target kind, so a reused object needs Setup and SetTarget again.
 */
#include "client/battlefield/effects/OrderTrajectory.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/World.h"

namespace Halvrek::Effects {

using Client::Battle::Troops::TroopData;
using Engine::Vector3;

namespace {

Vector3 Project(Vector3 d, Vector3 onto) {
    const float len2 = Vector3::Dot(onto, onto);
    // A zero axis has no direction to project on, so the result is zero and the division is
    // avoided; LaunchVelocity meets this when the target lies straight above or below.
    return len2 <= 0 ? Vector3{} : onto * (Vector3::Dot(d, onto) / len2);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target matters, because FadeStep compares with 0 and 1 for equality.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

Vector3 OrderProjectileTrajectory::LaunchVelocity(Vector3 p, Vector3 e, float t, Vector3 g) {
    const Vector3 d = e - p;
    // Splits the way to the target into h, across gravity, and w, along it; the sign below is
    // positive when the target is level or lies against the pull.
    const Vector3 h = Project(d, Vector3::Cross(g, Vector3::Cross(d, g)));
    const Vector3 w = Project(d, g);
    const float sign = -Vector3::Dot(w, g) >= 0 ? 1.0f : -1.0f;
    const float horizontalSpeed = h.Magnitude() / t;
    // The upward speed must cover the height and make up for the fall during t. With g (0, -10,
    // 0), t 2 and a level target 6 away, the horizontal speed is 3 and the vertical one (0 + 20) /
    // 2 = 10.
    const float verticalSpeed = (w.Magnitude() * sign + t * t * g.Magnitude() * 0.5f) / t;
    return h.Normalized() * horizontalSpeed - g.Normalized() * verticalSpeed;
}

std::vector<Vector3> OrderProjectileTrajectory::BuildArc(Vector3 start, Vector3 end, const TrajectorySettings& settings, Vector3 gravity) {
    std::vector<Vector3> points{start};
    const float distance = Vector3::Distance(end, start);
    const float speed = std::max(settings._minVelocity, distance * settings._velocityPerDistance);
    // A step of no time (or no speed) would never reach the end: the line goes straight there.
    if (speed > 0 && settings._deltaTime > 0) {
        // Travel time is taken along the straight distance. For distance 10, speed 10 and
        // _deltaTime 0.25, remaining runs 1, 0.75, 0.5, 0.25, which gives four steps of length 2.5
        // and five points with the start.
        float remaining = distance / speed;
        Vector3 p = start;
        while (remaining > 0) {
            // The velocity is solved anew from the current point with the time left, and only its
            // direction is used, so the steps have equal length.
            const Vector3 v = LaunchVelocity(p, end, remaining, gravity);
            p = p + v.Normalized() * (settings._deltaTime * speed);
            points.push_back(p);
            remaining -= settings._deltaTime;
        }
    } else if (distance > 0) {
        points.push_back(end);
    }
    // Equal steps along a curve need not land on the target, so the last point is replaced by it.
    // The start survives, since a point has been added whenever the distance is above zero.
    points.back() = end;
    return points;
}

Vector3 OrderProjectileTrajectory::TroopPosition(const TroopData& troop) {
    return troop.view != nullptr && troop.view->Exists() ? troop.view->Position() : Vector3{};
}

float OrderProjectileTrajectory::DeltaTime() const {
    const Tasks::FrameLoop& loop = world().loop();
    // With the time scale at zero the fade still advances, on unscaled time.
    return loop.TimeScale() == 0 ? loop.UnscaledDeltaTime() : loop.DeltaTime();
}

void OrderProjectileTrajectory::Setup(std::shared_ptr<TroopData> owner) {
    ownerTroop = std::move(owner);
    if (ownerTroop) transform().SetPosition(TroopPosition(*ownerTroop));
}

void OrderProjectileTrajectory::SetTarget(Vector3 position) {
    targetPosition = position;
    typeTarget = TypeTarget::Position;
    if (Engine::Transform* marker = _targetPositionMarkerTransform.Resolve(gameObject())) {
        marker->SetPosition(position);
        marker->gameObject().SetActive(true);
    }
    if (Engine::Transform* pin = _targetPositionPinGO.Resolve(gameObject())) pin->gameObject().SetActive(true);
    SetLineColors();
    ResetFade();
    hideAlpha = false;
}

void OrderProjectileTrajectory::SetTarget(std::shared_ptr<TroopData> troop) {
    targetTroop = std::move(troop);
    typeTarget = TypeTarget::Transform;
    if (Engine::Transform* marker = _targetMotorMarkerTransform.Resolve(gameObject()); marker != nullptr && targetTroop)
        marker->SetPosition(TroopPosition(*targetTroop));
    if (Engine::Transform* marker = _targetPositionMarkerTransform.Resolve(gameObject())) marker->gameObject().SetActive(false);
    SetLineColors();
    ResetFade();
    hideAlpha = false;
}

void OrderProjectileTrajectory::SetLineColors() {
    Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject());
    if (line == nullptr) return;
    const Mathf::Color colour = typeTarget == TypeTarget::Position ? _targetPositionMarkerColor : _targetMotorMarkerColor;
    auto& keys = line->colorGradient.colorKeys;
    for (size_t i = 0; i < 2 && i < keys.size(); ++i) keys[i].color = colour;
}

void OrderProjectileTrajectory::ResetFade() {
    Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject());
    if (line == nullptr || line->colorGradient.alphaKeys.empty()) return;
    line->colorGradient.alphaKeys[0] = {1, 0};
}

void OrderProjectileTrajectory::FadeStep() {
    Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject());
    if (line == nullptr || line->colorGradient.alphaKeys.empty()) return;
    Engine::GradientAlphaKey& key = line->colorGradient.alphaKeys[0];
    const float step = _alphaVelocity * DeltaTime();
    // The first alpha key goes to transparent and then travels from time 0 to 1. With
    // _alphaVelocity 1 and frames of 0.25 seconds that is four steps each, and the ninth hides the
    // pin and ends the fade.
    if (key.alpha != 0) {
        key.alpha = MoveTowards(key.alpha, 0, step);
    } else if (key.time != 1) {
        key.time = MoveTowards(key.time, 1, step);
    } else {
        if (Engine::Transform* pin = _targetPositionPinGO.Resolve(gameObject())) pin->gameObject().SetActive(false);
        hideAlpha = false;
    }
}

void OrderProjectileTrajectory::HideAlpha() {
    auto& r = routines_.On(world().loop());
    if (endOfOrder_ != 0) r.Stop(endOfOrder_);
    endOfOrder_ = 0;
    const Tasks::StepRoutines::RoutineId id = r.Start(EndOfOrder());
    // A routine that already ended inside Start leaves no id to stop later.
    if (r.IsRunning(id)) endOfOrder_ = id;
    hideAlpha = true;
}

Tasks::Task<void> OrderProjectileTrajectory::EndOfOrder() {
    Tasks::FrameLoop& loop = world().loop();
    // Read once, so a target set during the wait does not change how this order ends.
    const bool point = typeTarget == TypeTarget::Position;
    Engine::ParticleSystem* particles = _targetPositionMarkerParticleSystem.Resolve(gameObject());
    if (point) {
        if (Engine::Transform* marker = _targetPositionMarkerTransform.Resolve(gameObject())) marker->gameObject().SetActive(true);
        if (particles != nullptr) particles->Play(true);
    }
    co_await loop.Delay(std::chrono::milliseconds(static_cast<int64_t>(EndOfOrderSeconds * 1000)));
    if (point)
        while (particles != nullptr && particles->isPlaying()) co_await loop.NextFrame();
    // Cleared before Hide, since the handler may switch this object off and OnDisable would
    // otherwise stop the routine that is still running.
    endOfOrder_ = 0;
    if (Hide) Hide(ownerTroop);
}

void OrderProjectileTrajectory::OnEnable() {
    ResetFade();
    hideAlpha = false;
    if (Engine::Transform* marker = _targetPositionMarkerTransform.Resolve(gameObject())) {
        if (const Engine::Camera* camera = world().MainCamera()) marker->SetLocalEulerAngles({0, camera->transform().eulerAngles().y, 0});
        if (Engine::ParticleSystem* particles = _targetPositionMarkerParticleSystem.Resolve(gameObject()); particles != nullptr && particles->isPlaying())
            particles->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        marker->gameObject().SetActive(false);
    }
}

void OrderProjectileTrajectory::OnDisable() {
    // A switched-off object runs no routines: a pending end of order is dropped with it.
    if (endOfOrder_ != 0) routines_.On(world().loop()).Stop(endOfOrder_);
    endOfOrder_ = 0;
    ResetFade();
    if (Engine::ParticleSystem* particles = _targetPositionMarkerParticleSystem.Resolve(gameObject()))
        particles->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    if (Engine::Transform* marker = _targetPositionMarkerTransform.Resolve(gameObject())) marker->gameObject().SetActive(false);
    hideAlpha = false;
    if (Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject())) line->SetPositionCount(0);
    ownerTroop.reset();
    targetTroop.reset();
    typeTarget = TypeTarget::Empty;
}

void OrderProjectileTrajectory::Update() {
    const Vector3 goal = ownerTroop ? TroopPosition(*ownerTroop) : transform().position();
    // The object moves before the arc is built, since the arc starts at its smoothed position
    // rather than at the troop.
    transform().SetPosition(
        Client::Battle::SmoothDamp(transform().position(), goal, ownerMotorCurrentVelocity, FollowSmoothTime, world().loop().DeltaTime()));
    if (typeTarget == TypeTarget::Position || (typeTarget == TypeTarget::Transform && targetTroop)) {
        const Vector3 end = typeTarget == TypeTarget::Position ? targetPosition : TroopPosition(*targetTroop);
        if (Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject()))
            line->SetPositions(BuildArc(transform().position(), end, _trajectorySettings, world().gravity));
        const ChildRef<Engine::Transform>& markerRef =
            typeTarget == TypeTarget::Position ? _targetPositionMarkerTransform : _targetMotorMarkerTransform;
        if (Engine::Transform* marker = markerRef.Resolve(gameObject())) marker->SetPosition(end);
    }
    if (hideAlpha) FadeStep();
}

}  // namespace Halvrek::Effects
