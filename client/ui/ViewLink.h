#pragma once
// A view's authored link to a widget on its own object or below it. The link is kept as the path of
// child indices from the view's object, so the copy of a template finds its own widgets, not the
// template's. An unset link, or one whose path no longer leads to a widget of the type, gives none.
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIEvent.h"

namespace Halvrek::Client::UI {

template <class T>
class ViewLink {
public:
    ViewLink() = default;

    // Links to the target, which must be the owner's object or one of its descendants (false otherwise).
    bool Set(const Engine::Component& owner, const T* target) {
        path_.reset();
        if (!target) return false;
        const Engine::Transform* node = &TransformOf(*target);
        const Engine::Transform* root = &owner.transform();
        std::vector<size_t> reversed;
        while (node != root) {
            const Engine::Transform* parent = node->parent();
            if (!parent) return false;
            const auto& siblings = parent->children();
            size_t index = 0;
            while (index < siblings.size() && siblings[index] != node) ++index;
            reversed.push_back(index);
            node = parent;
        }
        path_.emplace(reversed.rbegin(), reversed.rend());
        return true;
    }
    void Clear() { path_.reset(); }
    [[nodiscard]] bool IsSet() const { return path_.has_value(); }

    [[nodiscard]] T* Get(const Engine::Component& owner) const {
        if (!path_) return nullptr;
        Engine::Transform* node = &owner.transform();
        for (size_t index : *path_) {
            node = node->GetChild(index);
            if (!node || node->gameObject().IsDestroyed()) return nullptr;
        }
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return &node->gameObject();
        } else if constexpr (std::is_base_of_v<Engine::Transform, T>) {
            return dynamic_cast<T*>(node);
        } else {
            return node->gameObject().template GetComponent<T>();
        }
    }

private:
    static const Engine::Transform& TransformOf(const T& target) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return target.transform();
        } else if constexpr (std::is_base_of_v<Engine::Transform, T>) {
            return target;
        } else {
            return target.transform();
        }
    }
    std::optional<std::vector<size_t>> path_;
};

// A view's event: a copy of the view (an instance made from a template) starts without handlers.
template <class... Args>
class ViewEvent : public Halvrek::UI::UIEvent<Args...> {
public:
    ViewEvent() = default;
    ViewEvent(const ViewEvent&) : Halvrek::UI::UIEvent<Args...>() {}
    ViewEvent& operator=(const ViewEvent&) { return *this; }
};

// The id of a listener a view added to one of its widgets; a copy of the view holds none.
struct ListenerSlot {
    int id = 0;
    ListenerSlot() = default;
    ListenerSlot(const ListenerSlot&) {}
    ListenerSlot& operator=(const ListenerSlot&) { return *this; }
};

} // namespace Halvrek::Client::UI
