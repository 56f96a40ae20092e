#pragma once
// A pointer gesture as the screens receive it: the pointer's screen position.
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Collection {

struct PointerEventData {
    PointerEventData() = default;
    PointerEventData(Mathf::Vector2 at, Mathf::Vector2 movement = {}) : position(at), delta(movement) {}
    Mathf::Vector2 position;
    Mathf::Vector2 delta;  // the pointer's movement since the last event
};

}  // namespace Halvrek::Client::Collection
