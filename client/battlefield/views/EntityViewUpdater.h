#pragma once
// Creates a scene object for every entity of the verified frame that has a view template, binds it to
// its entity through its SimEntityView, moves it after its entity's transform on every refresh (once
// per rendered frame), and destroys it when the entity is gone (the views return their pooled models
// on destroy). The creation hook is
// replaced by the battle scene's entry so that views are instantiated with their dependencies.
#include <functional>
#include <map>

#include "client/battlefield/views/SimEntityView.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

// Which template shows an entity (none: the entity has no view).
class IEntityViewTemplates {
public:
    virtual ~IEntityViewTemplates() = default;
    [[nodiscard]] virtual const Engine::GameObject* TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) = 0;
};

class EntityViewUpdater final : public DI::ITickable {
public:
    using CreateHook = std::function<Engine::GameObject&(const Engine::GameObject& viewTemplate)>;

    EntityViewUpdater(Engine::World& world, IBattleSession& session, IEntityViewTemplates& templates);

    void SetCreateHook(CreateHook hook) { create_ = std::move(hook); }
    void Tick() override { Refresh(); }
    void Refresh();
    [[nodiscard]] Engine::GameObject* ViewOf(SimKit::EntityHandle entity) const;
    [[nodiscard]] size_t ViewCount() const { return views_.size(); }

private:
    static void Follow(const SimKit::Frame& frame, SimKit::EntityHandle entity, Engine::GameObject& view);

    Engine::World& world_;
    IBattleSession& session_;
    IEntityViewTemplates& templates_;
    CreateHook create_;
    std::map<SimKit::EntityHandle, Engine::Ref<Engine::GameObject>> views_;
};

}  // namespace Halvrek::Client::Battle
