#pragma once
// An editor reference from a script to a component on its own object or below it, kept as the path of
// child places from the script's object, so that a copy of a template reaches the copy's component
// rather than the template's. Also the critically damped smoothing the battlefield's followers use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Damping.h"

namespace Halvrek::Client::Battle {

template <class T>
class ChildRef {
public:
    ChildRef() = default;
    // The reference from owner to target; empty when the target is not on owner or below it.
    static ChildRef To(const Engine::GameObject& owner, const T& target) {
        ChildRef ref;
        const Engine::GameObject* object = &target.gameObject();
        std::vector<size_t> reversed;
        while (object != &owner) {
            const Engine::Transform* parent = object->transform().parent();
            if (parent == nullptr) return {};
            reversed.push_back(object->transform().GetSiblingIndex());
            object = &parent->gameObject();
        }
        ref.path_.assign(reversed.rbegin(), reversed.rend());
        for (const auto& c : target.gameObject().components()) {
            if (c.get() == &target) break;
            if (dynamic_cast<const T*>(c.get()) != nullptr) ++ref.index_;
        }
        ref.set_ = true;
        return ref;
    }
    [[nodiscard]] bool IsSet() const { return set_; }
    // The component on owner's hierarchy, none when the path leads nowhere.
    [[nodiscard]] T* Resolve(const Engine::GameObject& owner) const {
        if (!set_) return nullptr;
        const Engine::Transform* t = &owner.transform();
        for (size_t place : path_) {
            t = t->GetChild(place);
            if (t == nullptr) return nullptr;
        }
        size_t seen = 0;
        for (const auto& c : t->gameObject().components())
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                if (seen == index_) return typed;
                ++seen;
            }
        return nullptr;
    }

private:
    std::vector<size_t> path_;
    size_t index_ = 0;
    bool set_ = false;
};

template <class T>
using ChildRefs = std::vector<ChildRef<T>>;

// Every reference that resolves on owner, in order.
template <class T>
[[nodiscard]] std::vector<T*> ResolveAll(const Engine::GameObject& owner, const ChildRefs<T>& refs) {
    std::vector<T*> out;
    out.reserve(refs.size());
    for (const auto& r : refs)
        if (T* t = r.Resolve(owner)) out.push_back(t);
    return out;
}

using Mathf::SmoothDamp;

}  // namespace Halvrek::Client::Battle
