/*
 * Collects drag, zoom and rotation as pending amounts and spends them gradually in Update, a part
 * each frame. Each easing step subtracts what it covered, so the remainder carries over and new
 * input simply adds to it. Limits are applied as a second, quicker easing back into range rather
 * than a hard stop. Start has to run first, because it finds the camera and raises the flag that
 * Update waits for; the finish move lowers that flag and takes over.
 */
#include "client/battle/input/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "platform/mathf/Damping.h"
#include "client/battle/scene/BattleField.h"
#include "client/shell/util/Logger.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

using Mathf::SmoothDamp;

void CameraControl::Start() {
    // The camera is found before a preset is chosen, because SetPreset writes the projection and
    // field of view to it.
    cameraCached = world().MainCamera();
    if (cameraCached == nullptr)
        if (Engine::Transform* child = transform().GetChild(0)) cameraCached = child->gameObject().GetComponent<Engine::Camera>();
    const auto& screen = world().screen;
    const float ratio = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0.0f;
    for (size_t i = 0; i < _presets.size(); ++i) {
        const Engine::Vector2 limits = _presets[i]._presetAspectRatioLimits;
        // The upper limit is excluded, so neighbouring ranges do not overlap: with 1.5 to 1.7 and
        // 1.7 to 2.0, a ratio of 1.7 takes the second. The first match wins. If none fits,
        // idPreset keeps its value and no start pose is applied.
        if (limits.x <= ratio && ratio < limits.y) {
            SetPreset(static_cast<int>(i));
            Logger::Log("Preset name " + _presets[i]._presetName);
            break;
        }
    }
    active = true;
}

// CurrentPreset and CurrentPosition index without a check, so this has to pass before either is
// used. The preset is tested first because the position test reads it.
bool CameraControl::HasUsablePreset() const {
    return idPreset >= 0 && static_cast<size_t>(idPreset) < _presets.size() && idPosition >= 0 &&
           static_cast<size_t>(idPosition) < CurrentPreset()._positions.size();
}

float CameraControl::CameraUniversalFoV() const {
    if (!cameraCached) return 0;
    const bool orthographic = HasUsablePreset() ? CurrentPreset()._isOrthographic : cameraCached->orthographic;
    return orthographic ? cameraCached->orthographicSize : cameraCached->fieldOfView;
}

void CameraControl::SetUniversalFoV(float value) {
    if (!cameraCached) return;
    // Must pick the same field as CameraUniversalFoV, as the easing reads through one and writes
    // through the other.
    const bool orthographic = HasUsablePreset() ? CurrentPreset()._isOrthographic : cameraCached->orthographic;
    (orthographic ? cameraCached->orthographicSize : cameraCached->fieldOfView) = value;
}

Engine::Vector3 CameraControl::ZeroPlanePoint(Engine::Vector2 screenPosition) const {
    Engine::Vector3 point;
    if (!BattleField(world(), std::nullopt).RaycastZeroPlaneScreen({screenPosition.x, screenPosition.y, 0}, point)) return {};
    return point;
}

void CameraControl::SetDrag(Engine::Vector3 delta) {
    // A lock refuses new input only; amounts already pending still ease out in Update.
    if (isLocked || !HasUsablePreset() || !CurrentPosition()._hasDrag) return;
    dragValue.x += delta.x;
    dragValue.z += delta.z;
}

void CameraControl::SetZoom(float value, Engine::Vector2 screenPosition) {
    if (isLocked) return;
    // The first call of a gesture fixes the screen point and the ground point under it; later
    // calls only add to the amount. The factor is negative, so a value of 0.5 asks for 5 less
    // field of view, which zooms in.
    if (!isZoom) {
        zoomStartScreenPosition = screenPosition;
        zoomStartPosition = ZeroPlanePoint(screenPosition);
    }
    zoomValue += value * ZoomFactor;
    isZoom = true;
}

void CameraControl::ResetZoom() {
    if (isLocked || !active) return;
    // Settles on the level closest to the current view: with levels 60, 40 and 25 and a view of
    // 35, the distances are 25, 5 and 10, so index 1 wins. A tie keeps the earlier level.
    if (HasUsablePreset() && CurrentPreset()._positions.size() > 1) {
        const float fov = CameraUniversalFoV();
        const auto& positions = CurrentPreset()._positions;
        size_t nearest = 0;
        for (size_t i = 1; i < positions.size(); ++i)
            if (std::abs(positions[i]._foV - fov) < std::abs(positions[nearest]._foV - fov)) nearest = i;
        idPosition = static_cast<int>(nearest);
    }
    isZoom = false;
    zoomValue = 0;
}

void CameraControl::SetRotation(float value) {
    if (isLocked || !HasUsablePreset() || !CurrentPreset()._hasRotation) return;
    rotationValue += value;
}

void CameraControl::SetPreset(int id) {
    if (id < 0 || static_cast<size_t>(id) >= _presets.size()) return;
    idPreset = id;
    // Reset because the old index may lie past the end of the new preset's list. Both ids are set
    // before SetUniversalFoV, which reads the new preset's projection.
    idPosition = 0;
    const Preset& preset = _presets[static_cast<size_t>(id)];
    transform().SetPosition(preset._rootStartPosition);
    transform().SetLocalEulerAngles(preset._rootStartRotation);
    if (!cameraCached) return;
    cameraCached->orthographic = preset._isOrthographic;
    cameraCached->transform().SetLocalPosition(preset._cameraPosition);
    if (!preset._positions.empty()) SetUniversalFoV(preset._positions[0]._foV);
}

void CameraControl::Update() {
    // Without a fitting preset's limits there is nothing to ease within.
    if (!active || !cameraCached || !HasUsablePreset()) return;
    const float dt = world().loop().DeltaTime();
    Engine::Transform& rig = transform();
    if (isZoom) {
        const float f0 = CameraUniversalFoV();
        float fov = SmoothDamp(f0, f0 + zoomValue, zoomMoveSmoothVelocity, MoveSmoothTime, dt);
        // Keeps only what is left to cover: from 40 with -5 pending, a step to 39 leaves -4, so
        // the goal stays at 35.
        zoomValue -= fov - f0;
        const Engine::Vector2 limits = CurrentPreset()._restrictionFoV;
        // Inside the limits the goal is the value itself; outside them it is the nearest limit.
        fov = SmoothDamp(fov, std::clamp(fov, limits.x, limits.y), zoomClampSmoothVelocity, ClampSmoothTime, dt);
        SetUniversalFoV(fov);
        // Cast after the new view is applied, since the point under the fingers depends on it.
        // Shifting the rig by the difference holds the first ground point in place: if it was at x
        // 3 and is now at 4, the rig moves by -1.
        const Engine::Vector3 p = ZeroPlanePoint(zoomStartScreenPosition);
        rig.SetPosition(rig.position() + (zoomStartPosition - p));
    } else {
        if (_presets[0]._resetZoom)
            SetUniversalFoV(SmoothDamp(CameraUniversalFoV(), CurrentPosition()._foV, zoomMoveSmoothVelocity, MoveSmoothTime, dt));
        const Engine::Vector3 p0 = rig.position();
        Engine::Vector3 v = SmoothDamp(p0, p0 + dragValue, smoothDragPosition, MoveSmoothTime, dt);
        dragValue = dragValue - (v - p0);
        const Preset::Position& level = CurrentPosition();
        // Height passes through unchanged; only X and Z have limits.
        const Engine::Vector3 clamped{std::clamp(v.x, level._restrictionX.x, level._restrictionX.y), v.y,
                                      std::clamp(v.z, level._restrictionZ.x, level._restrictionZ.y)};
        v = SmoothDamp(v, clamped, smoothDragClampPosition, ClampSmoothTime, dt);
        rig.SetPosition(v);
    }
    const Engine::Vector3 euler = rig.localEulerAngles();
    // The goal is relative to the angle just read, so 355 with 10 pending aims at 365 and keeps
    // turning the same way past a full circle.
    const float y = SmoothDamp(euler.y, euler.y + rotationValue, rotationCurrentVelocity, MoveSmoothTime, dt);
    rig.SetLocalEulerAngles({euler.x, y, euler.z});
    rotationValue -= y - euler.y;
}

void CameraControl::SetFinishBattleCameraState() {
    // Lowered first, so Update stops writing the position and view that the routine is about to
    // move.
    active = false;
    finishMove = std::make_shared<Tasks::Task<void>>(StepRoutine());
}

Tasks::Task<void> CameraControl::StepRoutine() {
    Tasks::FrameLoop& loop = world().loop();
    // Blending from a fixed start makes the move linear: halfway through, a view of 40 has reached
    // 32.
    const Engine::Vector3 origin = transform().position();
    const float originFoV = CameraUniversalFoV();
    float t = 0;
    while (t < FinishMoveSeconds) {
        const float k = std::clamp(t / FinishMoveSeconds, 0.0f, 1.0f);
        transform().SetPosition(origin + (Engine::Vector3::Zero() - origin) * k);
        SetUniversalFoV(originFoV + (FinishFieldOfView - originFoV) * k);
        t += loop.DeltaTime();
        co_await loop.WaitForEndOfFrame();
    }
}

}  // namespace Halvrek::Client::Battle
