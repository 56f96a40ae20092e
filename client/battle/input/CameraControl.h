#pragma once
// The battle camera rig: picks the preset that fits the screen's shape, eases every rendered frame
// toward the drag, zoom and yaw that touch input asked for inside the current preset's limits, and at
// the end of a battle takes the camera on a five-second move to the world's origin.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Battle {

// What touch input asks of the camera.
class IBattleCamera {
public:
    virtual ~IBattleCamera() = default;
    virtual void SetDrag(Engine::Vector3 delta) = 0;
    virtual void SetZoom(float value, Engine::Vector2 screenPosition) = 0;
    virtual void ResetZoom() = 0;
    virtual void SetRotation(float value) = 0;
};

class CameraControl final : public Engine::Behaviour<CameraControl>, public IBattleCamera {
public:
    static constexpr float MoveSmoothTime = 0.05f;
    static constexpr float ClampSmoothTime = 0.01f;
    static constexpr float ZoomFactor = -10.0f;
    static constexpr float FinishMoveSeconds = 5.0f;
    static constexpr float FinishFieldOfView = 24.0f;

    struct Preset {
        struct Position {
            Engine::Vector2 _restrictionX;
            Engine::Vector2 _restrictionZ;
            float _foV = 60;
            bool _hasDrag = true;
        };
        std::string _presetName;
        Engine::Vector2 _presetAspectRatioLimits;
        bool _isOrthographic = false;
        Engine::Vector3 _rootStartPosition;
        Engine::Vector3 _rootStartRotation;
        Engine::Vector3 _cameraPosition;
        std::vector<Position> _positions;
        Engine::Vector2 _restrictionFoV;
        bool _hasRotation = false;
        bool _resetZoom = false;
    };

    std::vector<Preset> _presets;

    void Start() override;
    void Update() override;

    void Lock(bool status) { isLocked = status; }
    void SetDrag(Engine::Vector3 delta) override;
    void SetZoom(float value, Engine::Vector2 screenPosition) override;
    void ResetZoom() override;
    void SetRotation(float value) override;
    void SetPreset(int id);
    void SetFinishBattleCameraState();

    [[nodiscard]] int IdPreset() const { return idPreset; }
    [[nodiscard]] int IdPosition() const { return idPosition; }
    [[nodiscard]] bool IsActive() const { return active; }
    [[nodiscard]] bool IsZoom() const { return isZoom; }
    [[nodiscard]] int AmountPresets() const { return static_cast<int>(_presets.size()); }
    [[nodiscard]] const Preset& CurrentPreset() const { return _presets[static_cast<size_t>(idPreset)]; }
    [[nodiscard]] const Preset::Position& CurrentPosition() const {
        return CurrentPreset()._positions[static_cast<size_t>(idPosition)];
    }
    [[nodiscard]] Engine::Camera* CameraCached() const { return cameraCached; }
    // The orthographic size for an orthographic preset, else the vertical field of view.
    [[nodiscard]] float CameraUniversalFoV() const;
    void SetUniversalFoV(float value);

private:
    // The point of the plane Y = 0 under a screen point through the main camera; zero when the ray misses.
    [[nodiscard]] Engine::Vector3 ZeroPlanePoint(Engine::Vector2 screenPosition) const;
    [[nodiscard]] bool HasUsablePreset() const;
    Tasks::Task<void> StepRoutine();

    bool active = false;
    bool isLocked = false;
    Engine::Camera* cameraCached = nullptr;
    Engine::Vector3 dragValue;
    int idPosition = 0;
    bool isZoom = false;
    float rotationCurrentVelocity = 0;
    float rotationValue = 0;
    Engine::Vector3 smoothDragClampPosition;
    Engine::Vector3 smoothDragPosition;
    float zoomClampSmoothVelocity = 0;
    float zoomMoveSmoothVelocity = 0;
    Engine::Vector3 zoomStartPosition;
    Engine::Vector2 zoomStartScreenPosition;
    float zoomValue = 0;
    int idPreset = 0;
    // The finish move, held so that it ends with the rig.
    std::shared_ptr<Tasks::Task<void>> finishMove;
};

}  // namespace Halvrek::Client::Battle
