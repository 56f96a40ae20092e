/*
 * Encloses a rectangle's four world corners in an upright box, after projecting them when a camera
 * is given, so a rotated element yields the box around it.
 */
#include "platform/ui/ScreenRect.h"

#include <algorithm>

namespace Halvrek::UI {

Engine::Rect ScreenRectOf(const Engine::RectTransform& rect, const Engine::Camera* camera) {
    auto corners = rect.GetWorldCorners();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Engine::Vector3 p = camera ? camera->WorldToScreenPoint(corners[i]) : corners[i];
        // The first corner seeds both bounds; starting from zero would stretch the box to the
        // origin.
        if (i == 0) {
            minX = maxX = p.x;
            minY = maxY = p.y;
        } else {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Halvrek::UI
