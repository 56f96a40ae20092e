#pragma once
// A UI rectangle on the screen, in pixels from the bottom-left: through the camera when given (a canvas
// drawn by a camera, or world space), else the world corners are screen pixels (an overlay canvas).
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"

namespace Halvrek::UI {

[[nodiscard]] Engine::Rect ScreenRectOf(const Engine::RectTransform& rect, const Engine::Camera* camera);

} // namespace Halvrek::UI
