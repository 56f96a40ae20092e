#pragma once
// A pointer gesture as the screens receive it: the pointer's screen position.
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Collection {

struct PointerEventData {
    Mathf::Vector2 position;
};

}  // namespace Halvrek::Client::Collection
