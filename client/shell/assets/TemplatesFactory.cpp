/*
 * Has the world copy a template, then walks the new object's tree and hands the container to each
 * injectable component. The UI root takes the same path and afterwards gets its canvas scaling
 * from the screen's aspect. The container, world and template store are held as plain pointers and
 * must outlive the factory.
 */
#include "client/shell/assets/TemplatesFactory.h"

#include "platform/ui/Canvas.h"

namespace Halvrek::Client {

TemplatesFactory::TemplatesFactory(DI::DiContainer& container, Engine::World& world, UI::TemplateStore& templates)
    : container_(&container), world_(&world), templates_(&templates) {}

Engine::GameObject& TemplatesFactory::InstantiateTemplate(const ObjectTemplate& objectTemplate) {
    return InstantiateTemplate(objectTemplate, nullptr);
}

Engine::GameObject& TemplatesFactory::InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Transform* parent) {
    Engine::GameObject& object = world_->Instantiate(objectTemplate, parent);
    Inject(object);
    return object;
}

Engine::GameObject& TemplatesFactory::InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Vector3 position,
                                                          const Engine::Matrix3& rotation, Engine::Transform* parent) {
    Engine::GameObject& object = world_->Instantiate(objectTemplate, parent);
    Engine::Transform& t = object.transform();
    // The rotation asked for is in world space, so the parent's own rotation is taken out first:
    // parent times local then gives the requested value. Without a parent, local and world are the
    // same.
    t.SetLocalRotation(parent ? parent->rotation().Inverse() * rotation : rotation);
    t.SetPosition(position);
    // Injection comes after placement, so a component can already read its final pose in
    // InjectDependencies.
    Inject(object);
    return object;
}

Engine::GameObject& TemplatesFactory::InstantiateTemplate(const ObjectTemplate& objectTemplate, Engine::Vector3 position) {
    return InstantiateTemplate(objectTemplate, position, Engine::Matrix3{}, nullptr);
}

bool TemplatesFactory::TryCreateUIRoot(Engine::Transform* parent, Engine::Transform*& uiRoot) {
    uiRoot = nullptr;
    const Engine::GameObject* rootTemplate = templates_->Get(UI::TemplateStore::UIRoot);
    // A template stored under this key from another source is refused, and the caller gets false
    // with a null uiRoot.
    if (!rootTemplate || templates_->SourceOf(UI::TemplateStore::UIRoot) != UI::TemplateSource::BuiltIn) return false;
    uiRoot = &InstantiateTemplate(*rootTemplate, parent).transform();
    SetScreenMatchMode(*uiRoot);
    return uiRoot != nullptr;
}

void TemplatesFactory::SetScreenMatchMode(Engine::Transform& uiRoot) {
    auto* scaler = uiRoot.gameObject().GetComponent<UI::CanvasScaler>();
    if (!scaler) return;
    // A 1920 by 1080 screen gives about 1.78, which falls between the limits 1.7 and 1.8.
    const float aspect = static_cast<float>(world_->screen.width) / static_cast<float>(world_->screen.height);
    scaler->AdaptToAspect(aspect);
}

void TemplatesFactory::Inject(Engine::GameObject& object) {
    for (const auto& component : object.components())
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get())) injectable->InjectDependencies(*container_);
    // Children may be added by an injection; walk a copy of the list.
    const std::vector<Engine::Transform*> children = object.transform().children();
    for (Engine::Transform* child : children) Inject(child->gameObject());
}

} // namespace Halvrek::Client
