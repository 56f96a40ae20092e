#pragma once
// A view's authored link to a widget on its own object, below it or beside it. The link is kept as a
// number of steps up from the view's object and a path of child indices down, so the copy of a
// template finds its own widgets, not the template's. An unset link, or one whose path no longer leads to a widget of the type, gives none.
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIEvent.h"

namespace Halvrek::Client::UI {

template <class T>
class ViewLink {
public:
    ViewLink() = default;

    // Links to the target: the owner's object, one of its descendants, or a node reached from one of its
    // ancestors (false when they share no root).
    bool Set(const Engine::Component& owner, const T* target) {
        path_.reset();
        ups_ = 0;
        if (!target) return false;
        const Engine::Transform* base = &owner.transform();
        for (size_t ups = 0; base; ++ups, base = base->parent()) {
            std::vector<size_t> reversed;
            const Engine::Transform* node = &TransformOf(*target);
            while (node && node != base) {
                const Engine::Transform* parent = node->parent();
                if (!parent) {
                    node = nullptr;
                    break;
                }
                const auto& siblings = parent->children();
                size_t index = 0;
                while (index < siblings.size() && siblings[index] != node) ++index;
                reversed.push_back(index);
                node = parent;
            }
            if (node == base) {
                ups_ = ups;
                path_.emplace(reversed.rbegin(), reversed.rend());
                return true;
            }
        }
        return false;
    }
    void Clear() { path_.reset(); }
    [[nodiscard]] bool IsSet() const { return path_.has_value(); }

    [[nodiscard]] T* Get(const Engine::Component& owner) const {
        if (!path_) return nullptr;
        Engine::Transform* node = &owner.transform();
        for (size_t i = 0; i < ups_ && node; ++i) node = node->parent();
        if (!node) return nullptr;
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
    size_t ups_ = 0;
};

// A view's event (a copy of the view starts without handlers, as every widget event does).
template <class... Args>
using ViewEvent = Halvrek::UI::UIEvent<Args...>;

// The id of a listener a view added to one of its widgets; a copy of the view holds none.
struct ListenerSlot {
    int id = 0;
    ListenerSlot() = default;
    ListenerSlot(const ListenerSlot&) {}
    ListenerSlot& operator=(const ListenerSlot&) { return *this; }
};

// A view's once-only mark (its controls wired, its first start done); a copy of the view starts unmarked.
struct ViewOnce {
    bool done = false;
    ViewOnce() = default;
    ViewOnce(const ViewOnce&) {}
    ViewOnce& operator=(const ViewOnce&) { return *this; }
    // True the first time only.
    bool Mark() { return !std::exchange(done, true); }
};

} // namespace Halvrek::Client::UI
