#pragma once
// Views made from templates find their widgets by name: each reference field is the first object
// below the view's root that carries the field's name. A clone binds again when it wakes, so it never
// keeps a reference into its template; a missing object leaves the field empty.
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Lobby {

// The first descendant (depth first, the root excluded) with the name.
[[nodiscard]] Engine::GameObject* FindDescendant(const Engine::Transform& root, std::string_view name);

template <class T>
void BindChild(const Engine::Transform& root, std::string_view name, T*& field) {
    field = nullptr;
    if (Engine::GameObject* object = FindDescendant(root, name)) field = object->GetComponent<T>();
}

inline void BindObject(const Engine::Transform& root, std::string_view name, Engine::GameObject*& field) {
    field = FindDescendant(root, name);
}

// For views whose fields may also be set without named objects: a field is replaced only when an object
// of its name (and, for a component, one carrying it) is found.
template <class T>
void RebindChild(const Engine::Transform& root, std::string_view name, T*& field) {
    if (Engine::GameObject* object = FindDescendant(root, name))
        if (T* found = object->GetComponent<T>()) field = found;
}

inline void RebindObject(const Engine::Transform& root, std::string_view name, Engine::GameObject*& field) {
    if (Engine::GameObject* object = FindDescendant(root, name)) field = object;
}

inline void BindTransform(const Engine::Transform& root, std::string_view name, Engine::Transform*& field) {
    Engine::GameObject* object = FindDescendant(root, name);
    field = object ? &object->transform() : nullptr;
}

// A transform field (a rectangle one too) from the object of its name, when one with such a transform exists.
template <class T>
void RebindPlace(const Engine::Transform& root, std::string_view name, T*& field) {
    if (Engine::GameObject* object = FindDescendant(root, name))
        if (auto* place = dynamic_cast<T*>(&object->transform())) field = place;
}

// Every object named "<name>", "<name>1", "<name>2"... in that order, stopping at the first gap after 1.
void BindObjects(const Engine::Transform& root, std::string_view name, std::vector<Engine::GameObject*>& field);

// Every component T below the root, inactive ones included, in depth-first order.
template <class T>
void CollectComponents(const Engine::Transform& root, std::vector<T*>& out) {
    for (Engine::Transform* child : root.children()) {
        if (child->gameObject().IsDestroyed()) continue;
        if (T* found = child->gameObject().GetComponent<T>()) out.push_back(found);
        CollectComponents(*child, out);
    }
}

}  // namespace Halvrek::Client::Lobby
