#pragma once
// The application scope's own scene object: the root the top UI layer builds its screens under, and the
// carrier of the engine's events (its focus changes become the "OnApplicationFocus" signal). It is
// moved into the scene that survives scene loads, so it lasts as long as the application scope, and is
// destroyed with that scope, so no engine event reaches the scope's hub after it has gone.
#include <string>

#include "client/shell/assets/SceneBehaviours.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {

class ApplicationSceneObject {
public:
    ApplicationSceneObject(Engine::World& world, const std::string& name, Signals::SignalHub& hub)
        : world_(&world), object_(&world.CreateGameObject(name)) {
        world.DontDestroyOnLoad(*object_);
        object_->AddComponent<EngineEventsProvider>().Construct(hub);
    }
    ~ApplicationSceneObject() { world_->Destroy(*object_); }
    ApplicationSceneObject(const ApplicationSceneObject&) = delete;
    ApplicationSceneObject& operator=(const ApplicationSceneObject&) = delete;

    [[nodiscard]] Engine::Transform* Root() const { return &object_->transform(); }
    [[nodiscard]] Engine::GameObject& Object() const { return *object_; }

private:
    Engine::World* world_;
    Engine::GameObject* object_;
};

} // namespace Halvrek::Client
