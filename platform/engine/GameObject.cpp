/*
 * Keeps each component's live_ flag in step with its own enabled flag and the active state of its
 * object and ancestors, running OnEnable or OnDisable when that flag flips. SetEnabled settles one
 * component and Attach a new one, while SetActive and SetParent settle a whole subtree through
 * RefreshLive. World placement is not stored: it is worked out on each call by walking up the
 * parents.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace Halvrek::Engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // The flag is kept even without a usable owner, but no hook runs then.
    if (!owner_ || owner_->destroyed_) return;
    const bool should = isActiveAndEnabled();
    if (should && !live_) {
        // Set before the hook, so a SetEnabled(true) made inside OnEnable finds the component live
        // and does not run it again.
        live_ = true;
        ++owner_->world_->wakeVersion_;
        owner_->world_->Woke(this);
        OnEnable();
    } else if (!should && live_) {
        live_ = false;
        OnDisable();
    }
}

bool Transform::SetParent(Transform* parent) {
    // A loop in the parents would make LocalToWorld recurse without end. Both refusals come before
    // any change, so the old parent stays.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return false;
    if (parent && parent->gameObject().IsDestroyed()) return false;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    ++gameObject().world().structureVersion_;
    if (parent) {
        parent->children_.push_back(this);
        gameObject().world().SetScene(gameObject(), parent->gameObject().scene());
    }
    // Must follow the relinking, since activeInHierarchy reads the new ancestors.
    gameObject().RefreshLive();
    return true;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The index counts places after removal: moving A to 1 in [A, B, C] gives [B, A, C].
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == name) return child;
    return nullptr;
}

Affine Transform::LocalAffine() const {
    Affine a;
    a.linear = localRotation_;
    for (int i = 0; i < 3; ++i) {
        a.linear.m[i][0] *= localScale_.x;
        a.linear.m[i][1] *= localScale_.y;
        a.linear.m[i][2] *= localScale_.z;
    }
    a.offset = localPosition_;
    return a;
}

Affine Transform::LocalToWorld() const { return parent_ ? parent_->LocalToWorld() * LocalAffine() : LocalAffine(); }

// Leaves scale out, unlike the linear part of LocalToWorld.
Matrix3 Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetPosition(Vector3 world) {
    // Under an unturned parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as (2, 0,
    // 0).
    localPosition_ = parent_ ? parent_->LocalToWorld().Inverse().Point(world) : world;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Affine a = LocalToWorld();
    return {a.Point({r.x, r.y, 0}), a.Point({r.x, r.yMax(), 0}), a.Point({r.xMax(), r.yMax(), 0}),
            a.Point({r.xMax(), r.y, 0})};
}

GameObject::GameObject(World& world, std::string name, bool rect) : world_(&world), name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform_ = t.get();
    // The transform bypasses Attach, so neither Awake nor OnEnable runs during construction.
    t->owner_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() { *life_ = false; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->transform_->parent_ ? &o->transform_->parent_->gameObject() : nullptr)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshLive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    // Stored before Awake, so that hook can already find the component through its object. Awake
    // runs even on an inactive object.
    components_.push_back(std::move(component));
    ++world_->structureVersion_;
    world_->Touched(*this);
    c->Awake();
    // Awake may have called SetEnabled and gone live already; testing live_ avoids a second
    // OnEnable.
    if (c->isActiveAndEnabled() && !c->live_) {
        c->live_ = true;
        world_->Woke(c);
        c->OnEnable();
    }
}

void GameObject::RefreshLive() {
    if (destroyed_) return;
    // Hooks may add components and reallocate the vector, so the loop goes by index and rereads
    // the size.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const bool should = c->isActiveAndEnabled();
        if (should && !c->live_) {
            c->live_ = true;
            ++world_->wakeVersion_;
            world_->Woke(c);
            c->OnEnable();
        } else if (!should && c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < transform_->children_.size(); ++i) transform_->children_[i]->gameObject().RefreshLive();
}

} // namespace Halvrek::Engine
