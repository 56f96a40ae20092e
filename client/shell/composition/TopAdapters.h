#pragma once
// The application scope's own scene object: the root the top UI layer builds its screens under. It is
// moved into the scene that survives scene loads, so the top layer's screens stay up while scenes change.
#include <string>

#include "platform/engine/World.h"

namespace Halvrek::Client {

class ApplicationSceneObject {
public:
    ApplicationSceneObject(Engine::World& world, const std::string& name) : object_(&world.CreateGameObject(name)) {
        world.DontDestroyOnLoad(*object_);
    }
    [[nodiscard]] Engine::Transform* Root() const { return &object_->transform(); }
    [[nodiscard]] Engine::GameObject& Object() const { return *object_; }

private:
    Engine::GameObject* object_;
};

} // namespace Halvrek::Client
