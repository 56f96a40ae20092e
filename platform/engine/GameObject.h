#pragma once
// Scene objects, their components and transforms: plain state that tests inspect. The World owns every
// object; a destroyed object answers IsDestroyed() at once and its memory is freed at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Transform3.h"

namespace Halvrek::Engine {

class GameObject;
class Transform;
class World;
class Scene;
class CloneMap;

// A component of an object. The hooks run from the frame loop while the object is active in the
// hierarchy and the component is enabled; Start runs once before the first Update.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] World& world() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A copy for Instantiate; a component without one is left out of clones.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // On a copy made by Instantiate, once the whole tree is copied and before any copy wakes: points the
    // references that lead into the original tree at their copies (map.Remap(field, ...)).
    virtual void RemapReferences(const CloneMap& /*map*/) {}
    // Whether the frame loop has to call Update/LateUpdate (false keeps plain state components off the loop).
    [[nodiscard]] virtual bool WantsUpdate() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;    // OnEnable has run and OnDisable has not
    bool started_ = false;
};

// A component that copies itself into clones.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    // Built straight into the base's pointer: a unique_ptr<Derived> and its conversion would be
    // instantiated per component type in every file that makes one, and there are hundreds.
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Derived(static_cast<const Derived&>(*this)));
    }
};

// A behaviour with per-frame hooks.
template <class Derived>
class Behaviour : public Cloneable<Derived> {
public:
    [[nodiscard]] bool WantsUpdate() const override { return true; }
};

class Transform : public Component {
public:
    [[nodiscard]] Transform* parent() const { return parent_; }
    // Keeps the local values (the object moves with its new parent); nullptr makes it a root.
    // A parent that is this transform or one of its descendants is refused (returns false).
    bool SetParent(Transform* parent);
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] size_t childCount() const { return children_.size(); }
    [[nodiscard]] Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    [[nodiscard]] Transform* Find(std::string_view name) const;
    // The place among the parent's children (0 for a root).
    [[nodiscard]] size_t GetSiblingIndex() const;
    // Moves to that place among the parent's children (clamped to the last place); a root stays.
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Matrix3::FromEuler(degrees); }
    [[nodiscard]] const Matrix3& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Matrix3& r) { localRotation_ = r; }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // Turns about the local axes by Euler angles (z, x, y order).
    void Rotate(Vector3 degrees) { localRotation_ = localRotation_ * Matrix3::FromEuler(degrees); }

    [[nodiscard]] Affine LocalToWorld() const;
    [[nodiscard]] Vector3 position() const { return LocalToWorld().offset; }
    void SetPosition(Vector3 world);
    [[nodiscard]] Matrix3 rotation() const;
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().ToEuler(); }
    // The local Z axis in world space, unit length.
    [[nodiscard]] Vector3 forward() const { return (rotation() * Vector3::Forward()).Normalized(); }
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Point(local); }
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().Inverse().Point(world); }

protected:
    [[nodiscard]] virtual Affine LocalAffine() const;

private:
    friend class GameObject;
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Matrix3 localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

class GameObject {
public:
    GameObject(World& world, std::string name, bool rect);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int32_t layer = 0;  // the physics layer (Physics::NameToLayer)
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] Scene* scene() const { return scene_; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void SetActive(bool active);
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...); // owned by the base's pointer at once (see Clone)
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }
    // The first component of the type (or derived from it), none when there is none.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren() const;
    template <class T>
    T& GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A shared flag that turns false when the object is destroyed (for references that may outlive it).
    [[nodiscard]] std::weak_ptr<const bool> LifeToken() const { return life_; }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    // Runs OnEnable/OnDisable on components whose live state differs from what it should be, downwards.
    void RefreshLive();

    World* world_;
    std::string name_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    bool activeSelf_ = true;
    bool destroyed_ = false;
    uint64_t serial_ = 0;  // its place in the world's creation order
};

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject().GetComponentInChildren<T>()) return t;
    return nullptr;
}

// A pointer to an object's component that knows when the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target) life_ = LifeOf(*target);
    }
    [[nodiscard]] bool IsDestroyed() const {
        auto life = life_.lock();
        return !life || !*life;
    }
    [[nodiscard]] T* Get() const { return IsDestroyed() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static std::weak_ptr<const bool> LifeOf(const GameObject& o) { return o.LifeToken(); }
    static std::weak_ptr<const bool> LifeOf(const Component& c) { return c.gameObject().LifeToken(); }
    T* target_ = nullptr;
    std::weak_ptr<const bool> life_;
};

} // namespace Halvrek::Engine
