#pragma once
// A transform with a rectangle: its anchored position is the local position's x and y, its size is
// sizeDelta (anchors are taken as one point, so the size is the rectangle's own) and its pivot the
// fraction of the rectangle at the position.
#include <array>

#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Transform {
public:
    [[nodiscard]] Vector2 anchoredPosition() const { return {localPosition().x, localPosition().y}; }
    void SetAnchoredPosition(Vector2 p) { SetLocalPosition({p.x, p.y, localPosition().z}); }
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    void SetSizeWithCurrentAnchors(bool horizontal, float size) { (horizontal ? sizeDelta.x : sizeDelta.y) = size; }

    // The rectangle in local space (relative to the pivot).
    [[nodiscard]] Rect rect() const {
        return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
    }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
};

} // namespace Halvrek::Engine
