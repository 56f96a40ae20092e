/*
 * Checks the template for an animator before instantiating, so a refused key leaves no stray
 * object in the scene; the animator comes back null whenever the result is false.
 */
#include "client/battlefield/animals/AnimalFactory.h"

namespace Halvrek::Client::Battle {

bool AnimalFactory::TryGetAnimal(const std::string& animalKey, const BuiltAnimalPath& path, Engine::Transform* parent,
                                 Engine::Animator*& animator) {
    animator = nullptr;
    const Engine::GameObject* objectTemplate = assets_.LoadTemplateByKey(animalKey);
    if (objectTemplate == nullptr || objectTemplate->GetComponentInChildren<Engine::Animator>() == nullptr) return false;
    Engine::GameObject& animal = templatesFactory_.InstantiateTemplate(*objectTemplate, parent);
    // An empty path has no start point, so the object keeps its initial position.
    if (!path.waypoints.empty()) animal.transform().SetPosition(path.StartPoint());
    animator = animal.GetComponentInChildren<Engine::Animator>();
    return animator != nullptr;
}

}  // namespace Halvrek::Client::Battle
