#pragma once
// Tweens of UI state: opacity of a canvas group or a graphic, and the size of a rectangle.
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI {

Engine::TweenHandle DOFade(Engine::TweenManager& tweens, CanvasGroup& group, float end, float duration);
Engine::TweenHandle DOFade(Engine::TweenManager& tweens, Graphic& graphic, float end, float duration);
Engine::TweenHandle DOSizeDelta(Engine::TweenManager& tweens, Engine::RectTransform& rect, Vector2 end, float duration);

} // namespace Halvrek::UI
