#pragma once
// A camera as plain state: a perspective (vertical field of view) or orthographic projection over the
// screen's size, and world-to-screen conversion (pixels from the bottom-left, z = depth along forward).
#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60;   // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // 0 takes the screen's size.
    int pixelWidthOverride = 0;
    int pixelHeightOverride = 0;

    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    [[nodiscard]] float aspect() const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the camera through a screen point (pixels from the bottom-left; z is ignored):
    // from the camera's position for a perspective camera, from the near plane along forward for an
    // orthographic one. The direction has unit length.
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    };
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    // The vertical angle in degrees that shows a horizontal angle at an aspect: 2 atan(tan(h/2) / a).
    [[nodiscard]] static float VerticalFovFor(float horizontalDegrees, float aspect);
};

} // namespace Halvrek::Engine
