#pragma once
// What a pointer notification carries: where the pointer is and how far it moved since the last one.
#include "platform/engine/RectTransform.h"

namespace Halvrek::UI {

struct PointerEventData {
    Engine::Vector2 position;
    Engine::Vector2 delta;
    int pointerId = 0;
};

} // namespace Halvrek::UI
