#pragma once
// What the canvases put on the screen, worked out from the UI state alone, so that the drawing and the
// pointer hit test of the platform back end read one and the same list.
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI {

// Fits every screen-space root canvas to the screen as its scaler asks: the canvas's rectangle becomes the
// screen's size in canvas units (CanvasScaler::CanvasSize; the screen's pixels without a scaler), scaled by
// the scale factor and placed so that its world corners are the screen's pixels. A camera canvas is laid out
// the same way as an overlay one. World-space canvases are left as they are.
void LayoutScreenCanvases(Engine::World& world);

struct CanvasGraphic {
    Graphic* graphic = nullptr;
    Engine::Rect rect;      // on the screen, pixels from the bottom-left
    Engine::Rect clip;      // where it may show: the masks and scroll views above it, within the screen
    float alpha = 1;        // the canvas groups' alpha (the graphic's own colour not included)
    float scale = 1;        // screen pixels per unit of the graphic's rectangle
    bool blocksRaycasts = true;
    int sortingOrder = 0;
};

// The graphics of every canvas, back to front: first the world-space canvases, projected through the
// camera, the farthest first (left out without a camera, and when behind it or past its far plane); then
// the screen canvases by sorting order (creation order among equals; a nested canvas that overrides
// sorting is a canvas of its own). Within a canvas depth first, a parent before its children. Inactive
// objects, disabled graphics and canvases, and mask graphics that are not shown are left out; graphics
// with alpha 0 or clipped away are kept (they still take pointers).
[[nodiscard]] std::vector<CanvasGraphic> CollectCanvasGraphics(const Engine::World& world, const Engine::Camera* camera);

[[nodiscard]] Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b);
[[nodiscard]] inline bool Contains(const Engine::Rect& r, Engine::Vector2 p) {
    return p.x >= r.x && p.x < r.xMax() && p.y >= r.y && p.y < r.yMax();
}

// The UI hit test: the raycast targets under a screen point (pixels from the bottom-left), topmost
// first, after laying out the screen canvases; a canvas group that does not block raycasts lets it through.
[[nodiscard]] std::vector<Graphic*> RaycastGraphics(Engine::World& world, Engine::Vector2 at);
// Whether the point lies over the interface, so that the scene's gestures leave it alone.
[[nodiscard]] inline bool IsOverUI(Engine::World& world, Engine::Vector2 at) { return !RaycastGraphics(world, at).empty(); }
// The same over the screen's interface alone: marks on world-space canvases (a squad's banner) belong to
// the scene under them, and a finger that lands on one is on the battlefield.
[[nodiscard]] bool IsOverScreenUI(Engine::World& world, Engine::Vector2 at);

} // namespace Halvrek::UI
