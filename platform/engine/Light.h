#pragma once
// A scene light as plain state: its colour.
#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Engine {

class Light : public Cloneable<Light> {
public:
    Mathf::Color color{1, 1, 1, 1};
};

} // namespace Halvrek::Engine
