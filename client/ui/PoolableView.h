#pragma once
// Base of pooled widget views: the pool contract with the object's own scene object. Concrete views
// derive Engine::Cloneable<TheView, PoolableView> (or a base deriving it) so clones keep them.
#include <string>

#include "client/shell/assets/SceneObjectsPool.h"

namespace Halvrek::Client::UI {

class PoolableView : public Engine::Component, public IPoolableGO {
public:
    // The template's root is named after its key; an instance carries "(Clone)", which the pool drops.
    [[nodiscard]] std::string Key() const override { return gameObject().name(); }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override { returnToPool_.Raise(*this); }
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { transform().SetParent(parent); }
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }

protected:
    void RaiseReturnToPool() { returnToPool_.Raise(*this); }

private:
    ReturnToPoolEvent returnToPool_;
};

} // namespace Halvrek::Client::UI
