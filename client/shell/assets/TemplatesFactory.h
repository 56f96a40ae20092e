#pragma once
// Creates scene objects from stored object templates. Every instantiation fills the dependencies of
// each injectable component of the new object and its children from the dependency container before
// any of them starts. Also builds the UI root of a layer with its screen scaling rule. Main thread only.
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client {

// A template is the stored object itself: a root kept by the template store, never running.
using ObjectTemplate = Engine::GameObject;

// A component that takes its dependencies from the container when its object is created through it.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(DI::DiContainer& container) = 0;
};

class TemplatesFactory {
public:
    TemplatesFactory(DI::DiContainer& container, Engine::World& world, Halvrek::UI::TemplateStore& templates);

    Engine::GameObject& InstantiateTemplate(const ObjectTemplate& objectTemplate);
    Engine::GameObject& InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Transform* parent);
    // At the world position and rotation, under the parent.
    Engine::GameObject& InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Vector3 position,
                                            const Engine::Matrix3& rotation, Engine::Transform* parent);
    Engine::GameObject& InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Vector3 position);

    // The component of type T of the new object (none when it has none).
    template <class T>
    T* InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Transform* parent = nullptr) {
        return InstantiateTemplate(objectTemplate, parent).GetComponent<T>();
    }
    template <class T>
    T* InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Vector3 position) {
        return InstantiateTemplate(objectTemplate, position).GetComponent<T>();
    }

    // A new component added to the object, with its dependencies.
    template <class T, class... Args>
    T& InstantiateComponent(Engine::GameObject& object, Args&&... args) {
        T& component = object.AddComponent<T>(std::forward<Args>(args)...);
        if (auto* injectable = dynamic_cast<IInjectable*>(&component)) injectable->InjectDependencies(*container_);
        return component;
    }

    // The built-in "UI/UIRoot" template instantiated under the parent, with the scaling rule applied.
    bool TryCreateUIRoot(Engine::Transform* parent, Engine::Transform*& uiRoot);
    // Expands the canvas when the screen's aspect is below 1.7 or above 1.8, else matches width or height
    // with weight 0.5.
    void SetScreenMatchMode(Engine::Transform& uiRoot);

    [[nodiscard]] Engine::World& World() const { return *world_; }

private:
    void Inject(Engine::GameObject& object);

    DI::DiContainer* container_;
    Engine::World* world_;
    Halvrek::UI::TemplateStore* templates_;
};

} // namespace Halvrek::Client
