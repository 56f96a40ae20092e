/*
 * Converts between world space and screen pixels, using the camera's transform and projection
 * fields. The pixel size gives the aspect, which turns the view's half height into its half width;
 * both directions use the same extents, so one undoes the other at a nonzero depth. Nothing is
 * cached, so a changed field shows in the next call.
 */
#include "platform/engine/Camera.h"

#include <cmath>

#include "platform/engine/World.h"

namespace Halvrek::Engine {
namespace {
constexpr float Deg2Rad = 0.017453292519943295f;
}

int Camera::pixelWidth() const { return pixelWidthOverride > 0 ? pixelWidthOverride : world().screen.width; }
int Camera::pixelHeight() const { return pixelHeightOverride > 0 ? pixelHeightOverride : world().screen.height; }
float Camera::aspect() const {
    const int h = pixelHeight();
    // A zero height gives aspect 0; WorldToScreenPoint then sees a zero half width and centres x
    // instead of dividing by it.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    // The camera's own frame without its scale.
    const Matrix3 r = transform().rotation();
    Matrix3 rt;
    // A rotation's transpose is its inverse, so this turns world directions into camera ones.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rt.m[i][j] = r.m[j][i];
    const Vector3 v = rt * (worldPoint - transform().position());
    // A perspective view widens with depth: 60 degrees at z = 10 gives tan(30°) * 10, about 5.77.
    const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Deg2Rad) * v.z;
    const float halfW = halfH * aspect();
    const float nx = halfW != 0 ? v.x / halfW : 0.0f;
    const float ny = halfH != 0 ? v.y / halfH : 0.0f;
    return {(nx + 1) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1) * 0.5f * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Deg2Rad) * screen.z;
    const Vector3 local{nx * halfH * aspect(), ny * halfH, screen.z};
    return transform().rotation() * local + transform().position();
}

Camera::Ray Camera::ScreenPointToRay(Vector3 screen) const {
    if (orthographic) {
        const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {origin, transform().forward()};
    }
    const Vector3 origin = transform().position();
    // Depth 1 is arbitrary, since the direction is normalized.
    const Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return {origin, (through - origin).Normalized()};
}

float Camera::VerticalFovFor(float horizontalDegrees, float aspectRatio) {
    // For example, 90 degrees at aspect 2 gives 2 * atan(0.5), about 53.13.
    return 2.0f * std::atan(std::tan(horizontalDegrees * 0.5f * Deg2Rad) / aspectRatio) * Mathf::Rad2Deg;
}

} // namespace Halvrek::Engine
