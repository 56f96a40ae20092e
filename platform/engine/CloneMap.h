#pragma once
// What Instantiate copied: each object, transform and component of the original tree with its copy. A
// copied component hands its references to Remap, so those that point inside the original tree point at
// the copies instead (the copy drives its own widgets); references outside the tree are left as they are,
// and one to a component that was left out of the copy (it has no Clone) becomes none.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

class CloneMap {
public:
    // The copy of an object of the original tree; the object itself when it lies outside.
    [[nodiscard]] GameObject* CopyOf(GameObject* object) const {
        if (!object) return nullptr;
        const auto it = Lookup(objects_, object);
        return it ? static_cast<GameObject*>(it) : object;
    }
    // The copy of a component (transforms included) of the original tree; the component itself when its
    // object lies outside; none when the component was left out of the copy.
    [[nodiscard]] Component* CopyOf(Component* component) const {
        if (!component) return nullptr;
        if (const auto it = Lookup(components_, component)) return static_cast<Component*>(it);
        return Inside(&component->gameObject()) ? nullptr : component;
    }
    // Whether the object belongs to the original tree.
    [[nodiscard]] bool Inside(const GameObject* object) const { return Lookup(objects_, object) != nullptr; }

    template <class T>
    void Remap(T*& reference) const {
        using U = std::remove_const_t<T>;
        U* target = const_cast<U*>(reference);
        if constexpr (std::is_base_of_v<GameObject, U>) {
            target = CopyOf(static_cast<GameObject*>(target));
        } else if constexpr (std::is_base_of_v<Component, U>) {
            target = dynamic_cast<U*>(CopyOf(static_cast<Component*>(target)));
        } else {
            // An interface a component implements (a countdown, a counter): remapped when a component is
            // behind it, left alone otherwise.
            static_assert(std::is_polymorphic_v<U>, "only objects, components and their interfaces are remapped");
            if (auto* component = dynamic_cast<Component*>(target)) target = dynamic_cast<U*>(CopyOf(component));
        }
        reference = target;
    }
    template <class T>
    void Remap(Ref<T>& reference) const {
        T* target = reference.Get();
        if (!target) return;
        Remap(target);
        reference = Ref<T>(target);
    }
    template <class T>
    void Remap(std::vector<T>& references) const {
        for (T& reference : references) Remap(reference);
    }
    template <class First, class Second, class... Rest>
    void Remap(First& first, Second& second, Rest&... rest) const {
        Remap(first);
        Remap(second);
        (Remap(rest), ...);
    }

private:
    friend class World;
    using Pairs = std::vector<std::pair<const void*, void*>>;
    static void* Lookup(const Pairs& pairs, const void* key) {
        const auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                         [](const auto& pair, const void* k) { return std::less<>{}(pair.first, k); });
        return it != pairs.end() && it->first == key ? it->second : nullptr;
    }
    // Sorted by original once the copy is complete.
    Pairs objects_;
    Pairs components_;
};

} // namespace Halvrek::Engine
