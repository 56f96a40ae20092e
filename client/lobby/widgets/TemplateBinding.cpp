/*
 * Searches an object tree by name, depth first, and builds numbered series by repeating that
 * search with a growing suffix.
 */
#include "client/lobby/widgets/TemplateBinding.h"

#include <string>

namespace Halvrek::Client::Lobby {

Engine::GameObject* FindDescendant(const Engine::Transform& root, std::string_view name) {
    for (Engine::Transform* child : root.children()) {
        // This skips the destroyed object's whole subtree too.
        if (child->gameObject().IsDestroyed()) continue;
        if (child->gameObject().name() == name) return &child->gameObject();
        if (Engine::GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

void BindObjects(const Engine::Transform& root, std::string_view name, std::vector<Engine::GameObject*>& field) {
    field.clear();
    if (Engine::GameObject* first = FindDescendant(root, name)) field.push_back(first);
    // A missing bare name does not stop the numbered search; a, a1 and a3 give a, a1.
    for (int i = 1;; ++i) {
        Engine::GameObject* next = FindDescendant(root, std::string(name) + std::to_string(i));
        if (!next) break;
        field.push_back(next);
    }
}

}  // namespace Halvrek::Client::Lobby
