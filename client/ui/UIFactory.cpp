/*
 * Builds a screen in a fixed order: find the mediator's entry, load its template, instantiate it
 * under the root, find the view on that copy, then construct the mediator from the view and the
 * container's services. The view comes first because the mediator's constructor takes it.
 */
#include "client/ui/UIFactory.h"

namespace Halvrek::Client::UI {

bool UIFactory::TryCreateUI(std::type_index mediator, Engine::Transform* root, std::shared_ptr<IMediatorUI>& mediatorUI,
                            KeepObjectsType memoryType) {
    mediatorUI = nullptr;
    const ScreenTable::Entry* entry = viewMediatorMap_.Find(mediator);
    if (!entry) return false;
    const ObjectTemplate* objectTemplate = nullptr;
    if (!templates_->TryGetUITemplate(entry->mediatorName, objectTemplate, memoryType) || !objectTemplate) return false;
    Engine::GameObject& instance = templatesFactory_->InstantiateTemplate(*objectTemplate, root);
    BaseViewUI* view = entry->findView(instance);
    std::shared_ptr<IMediatorUI> built;
    if (view) {
        try {
            built = entry->build(*container_, *view);
        } catch (const DI::ResolutionException&) {
            // A service the container lacks ends in the same cleanup as a missing view.
            built = nullptr;
        }
    }
    if (!built) {
        // A half-made screen would stay on display with nobody to close it.
        instance.world().Destroy(instance);
        return false;
    }
    built->Initialize();
    // The caller's pointer stays null until Initialize has returned.
    mediatorUI = std::move(built);
    return true;
}

bool UIFactory::TryCreateDraggableItem(Engine::Transform* parent, Engine::GameObject*& draggableContainerUI) {
    draggableContainerUI = nullptr;
    const ObjectTemplate* objectTemplate = nullptr;
    if (!templates_->TryGetDraggableContainerUITemplate(objectTemplate) || !objectTemplate) return false;
    draggableContainerUI = &templatesFactory_->InstantiateTemplate(*objectTemplate, parent);
    return true;
}

// Falls back to the scene root, so the result is null only when sceneRoot itself is null.
Engine::Transform* DirectorUI::CreateUIRoot(Engine::Transform* sceneRoot) {
    Engine::Transform* uiRoot = nullptr;
    if (templatesFactory_->TryCreateUIRoot(sceneRoot, uiRoot) && uiRoot) return uiRoot;
    return sceneRoot;
}

} // namespace Halvrek::Client::UI
