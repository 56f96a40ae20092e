#pragma once
// The pooled-object contract every battlefield visual shares, implemented once: the pool files an
// object by its template key, re-parents it (placing it at the parent's origin) and switches it off
// when it comes back through Dispose. Also the abstract effect base and the per-object routines.
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/SceneObjectsPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Effects {

// Routines that belong to one scene object's script; a copy of the script starts with none, and the
// routines end with the script.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) {}
    RoutineHost& operator=(const RoutineHost&) { return *this; }
    Tasks::StepRoutines& On(Tasks::FrameLoop& loop) {
        if (!routines_) routines_ = std::make_unique<Tasks::StepRoutines>(loop);
        return *routines_;
    }
    void Reset() { routines_.reset(); }

private:
    std::unique_ptr<Tasks::StepRoutines> routines_;
};

class BasePooledObject : public Engine::Component, public Client::IPoolableGO {
public:
    // The pool key; set on the template, copied by its instances.
    std::string _key;

    [[nodiscard]] std::string Key() const final { return _key; }
    [[nodiscard]] bool IsUIElement() const final { return isUIElement_; }
    void Setup() final;
    void Dispose() final {
        BeforeReturn();
        returnToPool_.Raise(*this);
    }
    Client::ReturnToPoolEvent& ReturnToPool() final { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) final;
    void SetActive(bool status) final { gameObject().SetActive(status); }
    Engine::GameObject& GetSceneObject() final { return gameObject(); }
    [[nodiscard]] Engine::GameObject& GetGameObject() { return gameObject(); }
    void SetWorldPosition(Engine::Vector3 position) { transform().SetPosition(position); }

    [[nodiscard]] bool WantsUpdate() const override { return true; }

protected:
    // What a kind of object does before it goes back (the pool contract itself stays the same for all).
    virtual void BeforeReturn() {}

private:
    Client::ReturnToPoolEvent returnToPool_;
    bool isUIElement_ = false;
};

class BaseVisualEffect : public BasePooledObject {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    [[nodiscard]] static bool IsAnyParticleEmitting(const std::vector<Engine::ParticleSystem*>& systems);
};

}  // namespace Halvrek::Effects
