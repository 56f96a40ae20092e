#pragma once
// Makes the animal objects: the template by its downloadable key, an instance with its services, put at
// the start of its path.
#include <string>

#include "client/battlefield/animals/AnimalPaths.h"
#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/Animation.h"

namespace Halvrek::Client::Battle {

class AnimalFactory {
public:
    AnimalFactory(IViewTemplateLoader& assets, TemplatesFactory& templatesFactory) : assets_(assets), templatesFactory_(templatesFactory) {}

    // False when the key names no template or the template has no animator.
    bool TryGetAnimal(const std::string& animalKey, const BuiltAnimalPath& path, Engine::Transform* parent, Engine::Animator*& animator);

private:
    IViewTemplateLoader& assets_;
    TemplatesFactory& templatesFactory_;
};

}  // namespace Halvrek::Client::Battle
