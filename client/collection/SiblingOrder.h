#pragma once
// Moving a transform to the front or the back of its parent's children.
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Collection {

inline void SetAsLastSibling(Engine::Transform& t) {
    Engine::Transform* parent = t.parent();
    if (!parent) return;
    t.SetParent(nullptr);
    t.SetParent(parent);
}

inline void SetAsFirstSibling(Engine::Transform& t) {
    Engine::Transform* parent = t.parent();
    if (!parent) return;
    const std::vector<Engine::Transform*> others = parent->children();
    for (Engine::Transform* other : others)
        if (other != &t) SetAsLastSibling(*other);
}

}  // namespace Halvrek::Client::Collection
